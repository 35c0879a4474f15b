-- The server accepted these e-mails. $1: their ids, as an array; $2: what the server refused of
-- them (recipients), or null.
UPDATE kolmo.notificacao
   SET enviado = 1,
       data_envio = kolmo.sysdate(),
       tentativas = tentativas + 1,
       data_ultima_tentativa = kolmo.sysdate(),
       resposta_servidor = left($2::text, 4000)
 WHERE id_notificacao = ANY($1::numeric[])
