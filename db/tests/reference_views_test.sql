-- Views over the reference tables: purchase units, food-safety homologations, requests.
BEGIN;
SELECT plan(4);

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, nome) VALUES (1, 'FORNECEDOR');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, situacao) VALUES (1, 'FORNECEDOR', 1, 'B');
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('CX', 'CAIXA');
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES (10, 'COPO', 'UN'), (20, 'PRATO', 'UN');
INSERT INTO kolmo_mat.conversao_unidade VALUES (10, 'CX', 50, 0);

SELECT results_eq(
  $$SELECT codigo_material, unidade_medida_conversao, fator_conversao FROM kolmo_mat.v_conversao_unidade ORDER BY 1, 3$$,
  $$VALUES (10::numeric, 'UN'::varchar, 1::numeric), (10, 'CX', 50), (20, 'UN', 1)$$,
  'a material is bought in its base unit or in one of its conversion units');

SELECT kolmo.congela_relogio('2026-12-10 16:00:00');
INSERT INTO kolmo_mat.brc_homolog_fornecedor VALUES
  (1, 1, '2026-01-01', '2026-12-09'), (2, 1, '2026-01-01', '2026-12-10'), (3, 1, '2026-12-11', '2027-12-10');
SELECT results_eq(
  $$SELECT descricao_situacao FROM kolmo_mat.v_brc_homolog_forncedor ORDER BY id_homolog_fornecedor$$,
  $$VALUES ('VENCIDA'::varchar), ('VIGENTE'), ('PENDENTE')$$,
  'a homologation is in force through its last day, and not before its first');

INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa) VALUES (2026, 1, '2026-12-01', 1);
INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                                    codigo_empresa, codigo_fornecedor, data_emissao)
  VALUES (2026, 41, 2026, 1, 1, 1, '2026-12-05');
INSERT INTO kolmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade)
  VALUES (500, 2026, 41, 10, 5);
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, codigo_unidade_medida, aprovado, ano_processo, numero_processo, id_item_compra)
  VALUES (2026, 1, 1, '2026-11-20', 10, 5, 'UN', 'S', 2026, 1, 500),
         (2026, 2, 1, '2026-11-21', 20, 3, 'UN', 'S', NULL, NULL, NULL);
SELECT results_eq(
  $$SELECT numero_solicitacao, material, unidade_medida, ordem_compra FROM kolmo_mat.v_solicitacao_compra_aberto ORDER BY 1$$,
  $$VALUES (1::numeric, 'COPO'::varchar, 'UNIDADE'::varchar, 41::numeric), (2, 'PRATO', 'UNIDADE', 0)$$,
  'a request shows the order that bought it, 0 while none did');

SELECT is(kolmo_mat.situacao_fornecedor(1), 'B', 'a blocked supplier reads B');

SELECT * FROM finish();
ROLLBACK;
