insert /* PRG #7408 */ into kolmo_mat.condicao_pagamento_compra
       (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor)
values (:id_condicao_pagamento_compra, :descricao, :desconto, :codigo_fornecedor)
