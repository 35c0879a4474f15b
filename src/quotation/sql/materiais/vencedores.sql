select /*PRG#7131*/ count(*) vencedores
  from kolmo_mat.cotacao_compra_material cm
  join kolmo_mat.cotacao_compra_fornecedor cf
    on cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
 where cf.id_cotacao_compra = :id_cotacao_compra
   and cm.vencedor = 1
