-- An attempt the server refused: counted, with its answer; after the last attempt allowed (or at
-- once when the row can never be sent) the row is marked failed and not tried again.
-- $1: the id; $2: the answer; $3: attempts allowed; $4: true when retrying cannot help.
UPDATE kolmo.notificacao
   SET tentativas = tentativas + 1,
       data_ultima_tentativa = kolmo.sysdate(),
       resposta_servidor = left($2::text, 4000),
       falhou = CASE WHEN $4::boolean OR tentativas + 1 >= $3::integer THEN 1 ELSE 0 END
 WHERE id_notificacao = $1::numeric
RETURNING falhou = 1, tentativas
