-- The suppliers with a supply contract valid today for the material that are not participants of
-- the quotation yet, and the places left for participants (5 less the highest position).
SELECT /*PRG# 7129*/ c.codigo_fornecedor,
       (SELECT 5 - coalesce(max(cf.ordem), 0)
          FROM kolmo_mat.cotacao_compra_fornecedor cf
         WHERE cf.id_cotacao_compra = :id_cotacao_compra) AS qtd_disponivel
  FROM kolmo_mat.contrato_fornecedor c
 WHERE c.data_validade >= date_trunc('day', kolmo.sysdate())
   AND EXISTS (SELECT 1
                 FROM kolmo_mat.contrato_fornecedor_item i
                WHERE i.id_contrato_fornecedor = c.id_contrato_fornecedor
                  AND i.codigo_material = :codigo_material)
   AND NOT EXISTS (SELECT 1
                     FROM kolmo_mat.cotacao_compra_fornecedor cf
                    WHERE cf.id_cotacao_compra = :id_cotacao_compra
                      AND cf.codigo_fornecedor = c.codigo_fornecedor)
 GROUP BY c.codigo_fornecedor
 ORDER BY c.codigo_fornecedor
