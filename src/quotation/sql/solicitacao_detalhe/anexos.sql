select /*PRG# 2073*/ id_solicitacao_compra_anexos, ano_solicitacao, numero_solicitacao, nome_arquivo, observacao,
       enviar_fornecedor, usuario, data
  from kolmo_mat.solicitacao_compra_anexos
 where ano_solicitacao = :ano_solicitacao
   and numero_solicitacao = :numero_solicitacao
 order by id_solicitacao_compra_anexos
