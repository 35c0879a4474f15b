select /*PRG#7131*/ count(*) itens_contrato
  from kolmo_mat.cotacao_compra_material cm
  join kolmo_mat.cotacao_compra_fornecedor cf
    on cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
  join kolmo_mat.contrato_fornecedor_item ci
    on ci.id_contrato_fornecedor_item = cm.id_contrato_fornecedor_item
  join kolmo_mat.contrato_fornecedor co
    on co.id_contrato_fornecedor = ci.id_contrato_fornecedor
 where cf.codigo_fornecedor = :codigo_fornecedor
   and cm.codigo_material = :codigo_material
   and co.codigo_empresa = :codigo_empresa
