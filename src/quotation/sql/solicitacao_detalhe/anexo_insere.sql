insert /*PRG# 2073*/ into kolmo_mat.solicitacao_compra_anexos
  (id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, nome_arquivo, observacao, anexo, enviar_fornecedor,
   usuario, data)
values
  (:id_solicitacao_compra_anexos, :ano_solicitacao, :numero_solicitacao, :nome_arquivo, :observacao, :anexo, 1,
   :usuario, :data)
