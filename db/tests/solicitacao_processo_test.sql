-- Purchase requests pulled into a process and taken out of it: the link, the item rows and the
-- quantities of every participant.
BEGIN;
SELECT plan(12);

SELECT kolmo.congela_relogio('2026-12-10 10:30:00');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 2) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'Alfa Ltda', 1), (2, 'Beta Ltda', 2);
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
VALUES (10, 'ACUCAR CRISTAL', 'UN', 1, 1), (20, 'SAL REFINADO', 'UN', 1, 1);
INSERT INTO kolmo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$');
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
VALUES (2026, 1, '2026-12-01', 1), (2026, 2, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (100, 2026, 1), (200, 2026, 2);
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade,
                                          codigo_unidade_medida, aprovado, ano_processo, numero_processo, data_baixa)
VALUES (2026, 1, 1, '2026-11-30', 10, 12, 'UN', 'S', 2026, 1, NULL),
       (2026, 2, 1, '2026-11-30', 20, 5, 'UN', 'S', NULL, NULL, NULL),
       (2026, 3, 1, '2026-11-30', 20, 7, 'UN', 'S', NULL, NULL, NULL),
       (2026, 4, 1, '2026-11-30', 20, 1, 'UN', 'P', NULL, NULL, NULL),
       (2026, 5, 1, '2026-11-30', 20, 1, 'UN', 'S', NULL, NULL, '2026-12-01');
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, encerrada)
VALUES (1001, 100, 1, 1, 0), (1002, 100, 2, 2, 1);
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 1001);
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 1002);
UPDATE kolmo_mat.cotacao_compra_material SET quantidade_compra = 9 WHERE id_cotacao_compra_fornecedor = 1002;

\ir chave_recusa.psql

-- The item rows of the material as "supplier:requested/offered", in position order.
CREATE FUNCTION pg_temp.itens(p_material numeric) RETURNS text LANGUAGE sql AS $$
  SELECT string_agg(format('%s:%s/%s', cf.codigo_fornecedor, cm.quantidade::float8, cm.quantidade_compra::float8), ',' ORDER BY cf.ordem)
    FROM kolmo_mat.cotacao_compra_material cm
    JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
   WHERE cf.id_cotacao_compra = 100 AND cm.codigo_material = p_material
$$;

CREATE FUNCTION pg_temp.processo(p_numero numeric) RETURNS text LANGUAGE sql AS $$
  SELECT coalesce(ano_processo || '/' || numero_processo, '-')
    FROM kolmo_mat.solicitacao_compra WHERE ano_solicitacao = 2026 AND numero_solicitacao = p_numero
$$;

SELECT is((SELECT codigo_material FROM kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(100, 2026, 2)), 20::numeric,
          'adding a pending request returns its material');
SELECT is(pg_temp.processo(2), '2026/1', 'the request is linked to the process');
SELECT is(pg_temp.itens(20), '1:5/5,2:5/5', 'its material gets an item row per participant');
SELECT is((SELECT codigo_material FROM kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(100, 2026, 3)), 20::numeric,
          'a second request of the same material is added');
SELECT is(pg_temp.itens(20), '1:12/12,2:12/5', 'the rows ask for both requests; a closed quotation keeps its offered quantity');

SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(200, 2026, 2)$$), 'SOLICITACAO_NAO_PENDENTE',
          'a request in a process is not moved to another one');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(100, 2026, 4)$$)
          || ',' || pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(100, 2026, 5)$$),
          'SOLICITACAO_NAO_PENDENTE,SOLICITACAO_NAO_PENDENTE', 'requests not approved or written off are refused');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(999, 2026, 2)$$), 'COTACAO_INEXISTENTE',
          'a quotation that does not exist is refused');

SELECT is((SELECT restantes FROM kolmo_mat.pkg_cotacao_compra__exclui_solicitacao(100, 20, 2026, 2)), 1,
          'taking one of two requests out leaves the other');
SELECT is(pg_temp.processo(2) || ' ' || pg_temp.itens(20), '- 1:7/7,2:7/5', 'the rows keep the remaining quantity');
-- Participant 1001 quoted both materials and has its total; 1002 quoted nothing and has none.
UPDATE kolmo_mat.cotacao_compra_material SET valor_total = CASE codigo_material WHEN 10 THEN 5 ELSE 30 END
 WHERE id_cotacao_compra_fornecedor = 1001;
UPDATE kolmo_mat.cotacao_compra_fornecedor SET valor_total = 35 WHERE id_cotacao_compra_fornecedor = 1001;
SELECT is((SELECT restantes FROM kolmo_mat.pkg_cotacao_compra__exclui_solicitacao(100, 20, NULL, NULL))
          || ' ' || pg_temp.processo(3) || ' ' || coalesce(pg_temp.itens(20), 'none') || ' ' || pg_temp.itens(10),
          '0 - none 1:12/12,2:12/9', 'taking the last request out removes the material for every participant');
SELECT results_eq($$SELECT id_cotacao_compra_fornecedor, valor_total FROM kolmo_mat.cotacao_compra_fornecedor ORDER BY 1$$,
                  $$VALUES (1001::numeric, 5::numeric), (1002, NULL)$$,
                  'a participant that quoted the material removed gets its total without it; one that quoted nothing keeps none');

SELECT * FROM finish();
ROLLBACK;
