select /*PRG# 2073*/ nome_arquivo, anexo
  from kolmo_mat.solicitacao_compra_anexos
 where id_solicitacao_compra_anexos = :id_solicitacao_compra_anexos
