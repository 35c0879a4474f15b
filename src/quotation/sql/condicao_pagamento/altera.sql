update /* PRG #7408 */ kolmo_mat.condicao_pagamento_compra
   set descricao = :descricao,
       desconto = :desconto,
       codigo_fornecedor = :codigo_fornecedor
 where id_condicao_pagamento_compra = :old_id_condicao_pagamento_compra
