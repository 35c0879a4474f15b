-- The installments of an order: those of its process and supplier, by their payment form's days.
SELECT /*PRG# 7131*/ fp.dias,
       p.data_vencimento,
       p.valor_parcela
  FROM kolmo_mat.pagamento_compra p
  JOIN kolmo_mat.forma_pagamento fp
    ON fp.codigo_forma_pagamento = p.codigo_forma_pagamento
 WHERE p.ano_processo = :ano_processo
   AND p.numero_processo = :numero_processo
   AND p.codigo_fornecedor = :codigo_fornecedor
 ORDER BY fp.dias, p.data_vencimento
