SELECT /*PRG#7131*/ sum(cm.valor_total) total_itens
  FROM kolmo_mat.cotacao_compra_material cm
 WHERE cm.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
