-- Current company, user rights, audit lines and accounting inconsistencies.
BEGIN;
SELECT plan(11);

SELECT is(kolmo.pkg_kolmo__get_empresa(), NULL, 'no company until one is set');
CALL kolmo.pkg_kolmo__set_empresa(12);
SELECT is(kolmo.pkg_kolmo__get_empresa(), 12::numeric, 'the company set is the current one');

SELECT is(kolmo.pkg_kolmo__get_no_update(), 0::numeric, 'nothing is barred without a rights row');
INSERT INTO kolmo.direito_usuario (usuario, tela, no_update) VALUES (upper(current_user), 'COMPRA_SUPRIMENTOS', 1);
SELECT is(kolmo.pkg_kolmo__get_no_update(), 1::numeric, 'a barred update reads 1');
SELECT is(kolmo.pkg_kolmo__get_no_insert(), 0::numeric, 'other actions stay allowed');
CALL kolmo.pkg_kolmo__set_tela('OUTRA_TELA');
SELECT is(kolmo.pkg_kolmo__get_no_update(), 0::numeric, 'rights belong to the screen');

SELECT kolmo.grava_log_auditoria('F_CotacaoCompraDetalhe', 'UPDATE', 'Alterou o processo');
SELECT is((SELECT usuario || '|' || form || '|' || observacao FROM kolmo.log_kolmo),
          upper(current_user) || '|F_CotacaoCompraDetalhe|Alterou o processo', 'an audit line names the user');

CALL kolmo_fis.pkg_inconsistencia_contabil__registra(1, '2026-12-01', 'NF 10', 'NF', '10', 'Conta sem centro de custo');
CALL kolmo_fis.pkg_inconsistencia_contabil__grava_inconsistencia();
CALL kolmo_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
SELECT is((SELECT count(*) FROM kolmo_fis.inconsistencia_contabilizacao), 1::bigint, 'staged inconsistencies are recorded');
SELECT is((SELECT count(*) FROM kolmo_fis.inconsistencia_contabil_sessao), 0::bigint, 'and the stage is emptied');

SELECT is((SELECT count(*) FROM kolmo.empresas_permitidas), (SELECT count(*) FROM kolmo_fis.empresa),
          'a user without company rows may use every company');
INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (901, 'EMPRESA DE TESTE');
INSERT INTO kolmo.usuario_empresa VALUES (upper(current_user), 901);
SELECT is(ARRAY(SELECT codigo_empresa FROM kolmo.empresas_permitidas), ARRAY[901::numeric],
          'a user with company rows may use those only');

SELECT * FROM finish();
ROLLBACK;
