-- The companies a user may work with and the leaf accounts of the chart.
BEGIN;
SELECT plan(6);

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), (2, 'EMPRESA DOIS'), (3, 'EMPRESA TRES');

CREATE FUNCTION pg_temp.permitidas() RETURNS text LANGUAGE sql AS $$
  SELECT string_agg(c::text || '=' || kolmo.permissao_empresa(c), ',' ORDER BY c) FROM unnest(ARRAY[1, 2, 3, 9]) c
$$;

INSERT INTO kolmo.usuario_empresa (usuario, codigo_empresa) VALUES ('OUTRO_USUARIO', 3);
SELECT is(pg_temp.permitidas(), '1=1,2=1,3=1,9=0',
          'a user without listed companies may work with every existing company, whatever others have listed');

INSERT INTO kolmo.usuario_empresa (usuario, codigo_empresa) VALUES (lower(current_user), 2);
SELECT is(pg_temp.permitidas(), '1=0,2=1,3=0,9=0', 'a user name stored in lower case limits the user to its companies');
SELECT results_eq('SELECT codigo_empresa FROM kolmo.empresas_permitidas', 'VALUES (2::numeric)',
                  'the permitted companies compare the stored name in upper case too');
UPDATE kolmo.usuario_empresa SET usuario = upper(current_user) WHERE usuario = lower(current_user);
SELECT is(pg_temp.permitidas(), '1=0,2=1,3=0,9=0', 'and so does the same name stored in upper case');

INSERT INTO kolmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_superior)
VALUES (3, 1, 3, 'DESPESAS', NULL), (31, 1, 31, 'CUSTOS', 3), (3101, 1, 3101, 'MATERIA-PRIMA', 31), (32, 1, 32, 'SEM FILHAS', 3);
SELECT results_eq(
  $$SELECT kolmo_fis.pkg_conta_contabil__possui_filhos(c) FROM (VALUES (3), (31), (3101), (32), (999)) AS x (c)$$,
  $$VALUES (1::numeric), (1), (0), (0), (0)$$,
  'an account with sub-accounts has children; a leaf, or no account, has none');
SELECT is((SELECT string_agg(conta::text, ',' ORDER BY conta) FROM kolmo_fis.conta_contabil
            WHERE kolmo_fis.pkg_conta_contabil__possui_filhos(codigo_conta_contabil) = 0),
          '32,3101', 'the leaf accounts are those that take postings');

SELECT * FROM finish();
ROLLBACK;
