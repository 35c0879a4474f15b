-- The files of a batch of queued e-mails, each e-mail's in the order they were attached.
-- $1: the e-mails' ids, as an array.
SELECT CAST(id_notificacao AS text), nome_arquivo, coalesce(anexo, ''::bytea)
  FROM kolmo.notificacao_anexo
 WHERE id_notificacao = ANY($1::numeric[])
 ORDER BY id_notificacao, id_notificacao_anexo
