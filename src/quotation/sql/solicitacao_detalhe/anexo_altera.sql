update /*PRG# 2073*/ kolmo_mat.solicitacao_compra_anexos
   set observacao = :observacao, enviar_fornecedor = :enviar_fornecedor
 where id_solicitacao_compra_anexos = :old_id_solicitacao_compra_anexos
