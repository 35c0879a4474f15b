select /*PRG#7131*/ 1 from kolmo_mat.cotacao_compra_material
 where id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
   and valor_total > 0
 limit 1
