update /*PRG#7131*/ kolmo_mat.cotacao_compra_material
   set justificativa_quantidade = null,
       data_justificativa_qtd = null,
       usuario_justificativa_qtd = null
 where id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
   and codigo_material = :codigo_material
