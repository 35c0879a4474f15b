-- The approval as the table holds it now (it may have been given meanwhile).
select /*PRG# 2073*/ aprovado
  from kolmo_mat.solicitacao_compra
 where ano_solicitacao = :ano_solicitacao
   and numero_solicitacao = :numero_solicitacao
