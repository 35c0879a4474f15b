-- Unsent e-mails due for an attempt, oldest first, locked for this dispatcher's transaction.
-- Rows another dispatcher holds are skipped, so no two dispatchers ever send the same row.
-- $1: seconds to wait after a failed attempt; $2: how many rows.
SELECT id_notificacao, coalesce(remetente, ''), coalesce(destinatario, ''),
       coalesce(assunto, ''), coalesce(mensagem, ''), tentativas
  FROM kolmo.notificacao
 WHERE tipo = 'E'
   AND enviado = 0
   AND falhou = 0
   AND (data_ultima_tentativa IS NULL
        OR data_ultima_tentativa <= kolmo.sysdate() - make_interval(secs => $1::integer))
 ORDER BY id_notificacao
 LIMIT $2::integer
   FOR UPDATE SKIP LOCKED
