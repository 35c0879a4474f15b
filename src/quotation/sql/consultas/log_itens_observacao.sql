update kolmo_mat.cotacao_compra_material_log
   set observacao = :observacao
 where id_cotacao_compra_material_log = :old_id_cotacao_compra_material_log
