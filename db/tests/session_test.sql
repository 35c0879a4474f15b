-- The session identity: taken from the backend on every call, never from a setting.
BEGIN;
SELECT plan(5);

SELECT ok(kolmo.sessao_atual() LIKE pg_backend_pid()::text || '@%', 'the session is known by its backend');
SELECT is(kolmo.sessao_atual(),
          (SELECT pg_backend_pid()::text || '@' || extract(epoch FROM backend_start)::text
             FROM pg_stat_activity WHERE pid = pg_backend_pid()),
          'and by the moment that backend started');

CREATE TEMP TABLE sessao_propria AS SELECT kolmo.sessao_atual() AS sessao;
SELECT set_config('kolmo.id_sessao', '1@1', false);
SELECT is(kolmo.sessao_atual(), (SELECT sessao FROM sessao_propria), 'a setting does not change the session');

INSERT INTO kolmo.clausula_in_sessao (sessao, chave, numero) VALUES ('1@1', 41, 1);
INSERT INTO kolmo.clausula_in (chave, numero) VALUES (41, 2);
SELECT is((SELECT string_agg(numero::text, ',') FROM kolmo.clausula_in WHERE chave = 41), '2',
          'the key-list view shows only the rows of the session');
DELETE FROM kolmo.clausula_in WHERE chave = 41;
SELECT is((SELECT count(*) FROM kolmo.clausula_in_sessao WHERE chave = 41), 1::bigint,
          'and deletes only them');

SELECT * FROM finish();
ROLLBACK;
