SELECT /*PRG# 7131*/ cp.id_condicao_pagamento_compra,
       cp.descricao,
       cp.desconto,
       cp.codigo_fornecedor
  FROM kolmo_mat.condicao_pagamento_compra cp
 WHERE cp.codigo_fornecedor IS NULL
    OR cp.codigo_fornecedor IN (SELECT cf.codigo_fornecedor
                                  FROM kolmo_mat.cotacao_compra_fornecedor cf
                                  JOIN kolmo_mat.cotacao_compra c
                                    ON c.id_cotacao_compra = cf.id_cotacao_compra
                                 WHERE c.ano_processo = :ano_processo
                                   AND c.numero_processo = :numero_processo)
 ORDER BY cp.descricao
