SELECT /*PRG# 7131*/ id_condicao_pagamento_compra,
       descricao,
       desconto
  FROM kolmo_mat.condicao_pagamento_compra
 WHERE codigo_fornecedor IS NULL
    OR codigo_fornecedor = :codigo_fornecedor
 ORDER BY descricao
