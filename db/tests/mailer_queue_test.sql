-- The e-mail queue as the mail dispatcher uses it: its bookkeeping columns and the trigger that
-- wakes the dispatchers.
BEGIN;
SELECT plan(8);

INSERT INTO kolmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
VALUES (2, 'COMPRAS', 'compras@example.com');
INSERT INTO kolmo.notificacao (id_notificacao, id_processo_notificacao, remetente, destinatario, assunto, mensagem)
VALUES (1, 2, 'compras@example.com', 'a@example.com', 'Assunto', 'Mensagem'),
       (2, 2, 'compras@example.com', 'b@example.com', 'Outro', 'Mensagem');

SELECT results_eq(
  'SELECT enviado, tentativas, falhou, data_ultima_tentativa IS NULL, resposta_servidor IS NULL
     FROM kolmo.notificacao WHERE id_notificacao = 1',
  $$VALUES (0::numeric, 0::numeric, 0::numeric, true, true)$$,
  'a queued row starts unsent, without attempts and not failed');

SELECT throws_ok(
  'UPDATE kolmo.notificacao SET falhou = 2 WHERE id_notificacao = 1', '23514', NULL,
  'the failed flag is 0 or 1');
SELECT throws_ok(
  'UPDATE kolmo.notificacao SET tentativas = -1 WHERE id_notificacao = 1', '23514', NULL,
  'attempts are never negative');

SELECT has_trigger('kolmo', 'notificacao', 'notificacao_nova', 'the queue has its wake-up trigger');
SELECT trigger_is('kolmo', 'notificacao', 'notificacao_nova', 'kolmo', 'avisa_notificacao_nova',
  'the wake-up trigger calls its function');
SELECT is(
  (SELECT tgtype & 1 = 0 AND tgtype & 4 = 4 FROM pg_trigger WHERE tgname = 'notificacao_nova'),
  true, 'it runs once per insert statement');

SELECT is(
  (SELECT count(*) FROM pg_indexes
    WHERE schemaname = 'kolmo' AND indexname = 'notificacao_pendente'
      AND indexdef LIKE '%enviado = (0)::numeric%' AND indexdef LIKE '%falhou = (0)::numeric%'),
  1::bigint, 'the pending index leaves out sent and failed rows');

UPDATE kolmo.notificacao SET falhou = 1 WHERE id_notificacao = 1;
SELECT is(
  (SELECT count(*) FROM kolmo.notificacao WHERE enviado = 0 AND falhou = 0),
  1::bigint, 'a failed row is no longer pending');

SELECT * FROM finish();
ROLLBACK;
