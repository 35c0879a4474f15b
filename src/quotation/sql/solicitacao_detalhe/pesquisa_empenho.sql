-- Every active commitment visible to the financial module.
select /*PRG# 2073*/ descricao "Descrição", codigo_empenho "Código"
  from kolmo_ger.empenho
 where ativo = 1 and tipo_empenho_financeiro = 1
   and upper(trim(descricao)) like :wordsearch
 order by descricao
