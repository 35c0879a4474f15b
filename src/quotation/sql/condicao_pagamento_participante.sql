select /*PRG#7131*/ descricao, desconto
  from kolmo_mat.condicao_pagamento_compra
 where id_condicao_pagamento_compra = :id_condicao_pagamento_compra
   and (codigo_fornecedor is null or codigo_fornecedor = :codigo_fornecedor)
