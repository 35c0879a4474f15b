-- The connected user's employee row.
select /*PRG# 2073*/ codigo_funcionario, codigo_objeto_custo, alterar_empenho_solicit_compra
  from kolmo_rh.funcionario
 where upper(username) = upper(:usuario)
