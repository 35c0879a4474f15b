-- The employee who is the connection's database user.
select /*PRG# 2073*/ codigo_objeto_custo, codigo_funcionario
  from kolmo_rh.funcionario
 where upper(username) = upper(:usuario)
