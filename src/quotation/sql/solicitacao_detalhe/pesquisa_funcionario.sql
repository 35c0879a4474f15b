select /*PRG# 2073*/ nome "Nome", codigo_funcionario "Código"
  from kolmo_rh.funcionario
 where upper(nome) like :wordsearch
 order by nome
