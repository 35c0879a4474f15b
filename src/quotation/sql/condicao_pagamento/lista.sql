select /* PRG #7408 */ c.id_condicao_pagamento_compra, c.descricao, c.desconto, c.codigo_fornecedor,
       f.razao_social razao_social_fornecedor
  from kolmo_mat.condicao_pagamento_compra c
  left join kolmo_mat.fornecedor f
    on f.codigo_fornecedor = c.codigo_fornecedor
 where coalesce(c.codigo_fornecedor, 0) = :codigo_fornecedor
 order by c.id_condicao_pagamento_compra
