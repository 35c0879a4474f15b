select /* PRG #7408 */ razao_social
  from kolmo_mat.fornecedor
 where codigo_fornecedor = :codigo_fornecedor
   and situacao = 'A'
