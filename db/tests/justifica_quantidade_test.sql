-- The quantity justification of a quotation's item rows.
BEGIN;
SELECT plan(8);

SELECT kolmo.congela_relogio('2026-12-10 10:30:00');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 2) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'Alfa', 1), (2, 'Beta', 2);
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
VALUES (10, 'ACUCAR CRISTAL', 'UN', 1, 1), (20, 'SAL REFINADO', 'UN', 1, 1);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$');
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
VALUES (2026, 1, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra VALUES (100, 2026, 1);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem)
VALUES (1001, 100, 1, 1), (1002, 100, 2, 2);
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_total,
        justificativa_quantidade)
VALUES (1001, 10, 'UN', 12, 10, 100, 'ANTERIOR'), (1002, 10, 'UN', 12, 10, 120, NULL), (1001, 20, 'UN', 5, 5, 50, NULL);

\ir chave_recusa.psql

SELECT is(pg_temp.chave($$CALL kolmo_mat.pkg_cotacao_compra_material__justifica_quantidade('{1001}', 10, '   ')$$),
          'JUSTIFICATIVA_OBRIGATORIA', 'a blank justification is refused');
SELECT is(pg_temp.chave($$CALL kolmo_mat.pkg_cotacao_compra_material__justifica_quantidade('{1002}', 20, 'SEM ITEM DO MATERIAL')$$),
          'ITEM_INEXISTENTE', 'a participant without an item row of the material is refused');
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material_log), 0::bigint, 'a refusal writes nothing');

CALL kolmo_mat.pkg_cotacao_compra_material__justifica_quantidade('{1001,1002}', 10, '  compra maior por economia  ');
SELECT is(
  (SELECT string_agg(id_cotacao_compra_fornecedor || '|' || justificativa_quantidade || '|' || data_justificativa_qtd || '|'
                     || (usuario_justificativa_qtd = upper(current_user::text)), '; ' ORDER BY id_cotacao_compra_fornecedor)
     FROM kolmo_mat.cotacao_compra_material WHERE codigo_material = 10),
  '1001|  compra maior por economia  |2026-12-10 00:00:00|true; 1002|  compra maior por economia  |2026-12-10 00:00:00|true',
  'the text as typed, the server date and the database user on every row of the participants');
SELECT is((SELECT justificativa_quantidade FROM kolmo_mat.cotacao_compra_material WHERE codigo_material = 20),
          NULL, 'the other material keeps its rows');
SELECT is(
  (SELECT string_agg(cm.id_cotacao_compra_fornecedor || '|' || l.nome_campo || '|' || coalesce(l.valor_anterior, '') || '|'
                     || l.valor_atual || '|' || l.observacao, '; ' ORDER BY cm.id_cotacao_compra_fornecedor)
     FROM kolmo_mat.cotacao_compra_material_log l
     JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)),
  '1001|JUSTIFICATIVA_QUANTIDADE|ANTERIOR|  compra maior por economia  |  compra maior por economia  ; '
  || '1002|JUSTIFICATIVA_QUANTIDADE||  compra maior por economia  |  compra maior por economia  ',
  'every row leaves its justification in the item log');
SELECT is((SELECT DISTINCT usuario::text FROM kolmo_mat.cotacao_compra_material_log), upper(current_user::text),
          'the log names the database user');
SELECT is((SELECT DISTINCT data_alteracao FROM kolmo_mat.cotacao_compra_material_log), '2026-12-10 10:30:00'::timestamp,
          'the log is dated by the server clock');

SELECT * FROM finish();
ROLLBACK;
