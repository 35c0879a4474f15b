-- The documents of the process's purchase requests to be sent to suppliers (matched by the
-- request's own process), with their sizes; the contents are read one by one (anexo_conteudo).
SELECT /*PRG# 7131*/ a.id_solicitacao_compra_anexos,
       a.ano_solicitacao,
       a.numero_solicitacao,
       a.nome_arquivo,
       a.observacao,
       a.enviar_fornecedor,
       a.usuario,
       a.data,
       CAST(nvl(octet_length(a.anexo), 0) AS bigint) tamanho
  FROM kolmo_mat.solicitacao_compra_anexos a
  JOIN kolmo_mat.solicitacao_compra s
    ON s.ano_solicitacao = a.ano_solicitacao
   AND s.numero_solicitacao = a.numero_solicitacao
 WHERE s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
   AND a.enviar_fornecedor = 1
 ORDER BY a.ano_solicitacao, a.numero_solicitacao, a.id_solicitacao_compra_anexos
