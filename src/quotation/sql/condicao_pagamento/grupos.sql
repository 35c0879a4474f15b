select /* PRG #7408 */ distinct c.codigo_fornecedor, f.razao_social
  from kolmo_mat.condicao_pagamento_compra c
  join kolmo_mat.fornecedor f
    on f.codigo_fornecedor = c.codigo_fornecedor
 where c.codigo_fornecedor <> 0
 order by f.razao_social
