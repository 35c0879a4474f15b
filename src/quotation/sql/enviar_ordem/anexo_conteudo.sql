-- The content of one request document.
SELECT /*PRG# 7131*/ a.anexo
  FROM kolmo_mat.solicitacao_compra_anexos a
 WHERE a.id_solicitacao_compra_anexos = :id_solicitacao_compra_anexos
