-- What a request detail shows beside a material: requests not yet bought, ordered quantities not
-- yet received and the price of the last purchase, in the material's base unit.
BEGIN;
SELECT plan(6);

SELECT kolmo.congela_relogio('2026-03-10 10:00:00');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), (2, 'EMPRESA DOIS');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'MOINHO');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'MOINHO LTDA', 1);
INSERT INTO kolmo_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL');
INSERT INTO kolmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES (1, 1, 'CENTRAL'), (2, 1, 'MANUTENCAO'), (3, 2, 'FILIAL');
INSERT INTO kolmo_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('SC', 'SACO');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida)
VALUES (10, 'FARINHA', 'KG'), (20, 'SAL', 'KG'), (30, 'FERMENTO', 'KG');
INSERT INTO kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) VALUES (10, 'SC', 25);
-- Stock rows of the flour in every warehouse: none of the figures below may multiply by them.
INSERT INTO kolmo_mat.estoque (codigo_material, codigo_almoxarifado, codigo_unidade_medida, quantidade)
VALUES (10, 1, 'KG', 100), (10, 2, 'KG', 100), (10, 3, 'KG', 100);
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
SELECT 2026, n, '2026-02-01', 1 FROM unnest(ARRAY[5, 7, 9, 11]) n;

-- Orders: 2026/5 belongs to process 2026/9 (its number is that of another process, 2026/5, which
-- has no order); 2026/70 of process 2026/7 and 2026/12 of process 2026/11 (salt only).
CREATE FUNCTION pg_temp.ordem(p_numero numeric, p_processo numeric, p_empresa numeric, p_aprovado varchar,
                              p_baixa timestamp DEFAULT NULL) RETURNS void LANGUAGE sql AS $$
  INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                                      codigo_empresa, codigo_fornecedor, data_emissao, aprovado, data_baixa)
  VALUES (2026, p_numero, CASE WHEN p_processo IS NOT NULL THEN 2026 END, p_processo, p_empresa, 1, '2026-02-10',
          p_aprovado, p_baixa)
$$;
SELECT pg_temp.ordem(5, 9, 1, NULL), pg_temp.ordem(70, 7, 1, 'S'), pg_temp.ordem(12, 11, 1, 'S'),
       pg_temp.ordem(80, NULL, 1, 'S', '2026-03-01'), pg_temp.ordem(81, NULL, 1, 'N'), pg_temp.ordem(82, NULL, 2, 'S'),
       pg_temp.ordem(83, NULL, 1, 'S');
INSERT INTO kolmo_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
                                   codigo_unidade_medida, quantidade, quantidade_recebida, aprovado)
VALUES (501, 2026, 5, 10, 'SC', 4, 1, 1),     -- 3 bags of 25 kg still to come
       (502, 2026, 5, 20, 'KG', 10, 0, 1),
       (503, 2026, 5, 30, 'KG', 2, 0, 1),
       (701, 2026, 70, 10, 'KG', 40, 40, 1),   -- all received
       (702, 2026, 70, 10, 'KG', 20, 25, 1),   -- more received than ordered: nothing to come
       (121, 2026, 12, 20, 'KG', 3, 0, 1),
       (801, 2026, 80, 10, 'KG', 30, 0, 1),    -- order written off
       (811, 2026, 81, 10, 'KG', 30, 0, 1),    -- order refused
       (821, 2026, 82, 10, 'KG', 12, 2, 1),    -- the other company
       (831, 2026, 83, 10, 'KG', 6, 0, 0);     -- item refused

INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, codigo_unidade_medida, codigo_almoxarifado, aprovado, data_baixa,
                                          ano_processo, numero_processo, id_item_compra)
VALUES (2026, 1, 1, '2026-03-01 09:00', 10, 10, 'KG', 1, 'S', NULL, NULL, NULL, NULL),
       (2026, 2, 1, '2026-03-10 18:00', 10, 2, 'SC', 1, 'P', NULL, NULL, NULL, NULL),   -- 50 kg, later the same day
       (2026, 3, 1, '2026-03-01 09:00', 10, 7, 'KG', 1, 'N', NULL, NULL, NULL, NULL),   -- refused
       (2026, 4, 1, '2026-03-01 09:00', 10, 3, 'KG', 1, 'S', '2026-03-05', NULL, NULL, NULL),  -- written off
       (2026, 5, 1, '2026-03-01 09:00', 10, 4, 'KG', 2, 'S', NULL, NULL, NULL, NULL),   -- the other warehouse
       (2026, 6, 2, '2026-03-01 09:00', 10, 6, 'KG', 3, 'S', NULL, NULL, NULL, NULL),   -- the other company
       (2026, 7, 1, '2026-03-01 09:00', 10, 8, 'KG', 1, 'S', NULL, 2026, 5, NULL),      -- process without order
       (2026, 8, 1, '2026-03-01 09:00', 10, 9, 'KG', 1, 'S', NULL, 2026, 7, NULL),      -- its process ordered it
       (2026, 9, 1, '2026-03-01 09:00', 10, 11, 'KG', 1, 'S', NULL, 2026, 9, 501),      -- a purchase item
       (2026, 10, 1, '2026-03-11 08:00', 10, 5, 'KG', 1, 'S', NULL, NULL, NULL, NULL),  -- after the date
       (2026, 11, 1, '2026-03-01 09:00', 10, 1.5, 'KG', 1, 'S', NULL, 2026, 11, NULL),  -- its process ordered salt only
       (2026, 12, 1, '2026-03-01 09:00', 30, 8, 'KG', 1, 'S', NULL, 2026, 5, NULL),
       (2026, 13, 1, '2026-03-01 09:00', 30, 2, 'KG', 1, 'S', NULL, 2026, 9, NULL);

SELECT results_eq(
  $$SELECT kolmo_mat.pkg_solicitacao_compra__quantidade_solicitacao(10, a, e, d, ano, num)
      FROM (VALUES (0, 1, '2026-03-10'::timestamp, 2026, 99), (1, 1, '2026-03-10', 2026, 99),
                   (0, 1, '2026-03-10', 2026, 2), (0, 0, '2026-03-10', NULL, NULL), (1, 1, '2026-03-09', 2026, 99))
           AS c (a, e, d, ano, num)$$,
  $$VALUES (73.5::numeric), (69.5), (23.5), (79.5), (19.5)$$,
  'pending requests: approved or awaiting, not written off, up to the whole day, not yet bought, in kilograms');

SELECT is(kolmo_mat.pkg_solicitacao_compra__quantidade_solicitacao(30, 0, 1, '2026-03-10', NULL, NULL), 8::numeric,
          'a request stays pending while its own process has no order of it, though an order bears that process''s number');

SELECT results_eq(
  $$SELECT kolmo_mat.pkg_ordem_compra__quantidade_pendente(m, e)
      FROM (VALUES (10, 1), (10, 2), (10, 0), (20, 1), (10, NULL)) AS c (m, e)$$,
  $$VALUES (75::numeric), (10), (85), (13), (85)$$,
  'ordered less received, in kilograms, of open orders and items of the company');

INSERT INTO kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, data_emissao, data_entrada)
VALUES (1, 1, 1, 1001, '2026-02-19', '2026-02-20'), (2, 1, 1, 1002, '2026-03-10', '2026-03-10 15:00'),
       (3, 2, 1, 1003, '2026-03-04', '2026-03-05'), (4, 1, 1, 1004, '2026-03-11', '2026-03-11'),
       (5, 1, 1, 1005, '2026-02-19', '2026-02-20');
INSERT INTO kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade, valor_unitario)
VALUES (1, 10, 'SC', 2, 80.125),    -- 3.205 a kilogram
       (5, 20, 'KG', 1, 1.00),
       (2, 10, 'KG', 5, 3.4449), (3, 10, 'KG', 5, 2.999), (4, 10, 'KG', 5, 9.99);

SELECT results_eq(
  $$SELECT kolmo_mat.pkg_solicitacao_compra__valor_ultima_compra(10, d, e)
      FROM (VALUES ('2026-03-10'::timestamp, 1), ('2026-03-09', 1), ('2026-03-10', 2), ('2026-03-06', 0)) AS c (d, e)$$,
  $$VALUES (3.44::numeric), (3.21), (3.00), (3.00)$$,
  'the newest receipt up to the whole day, a kilogram''s price rounded to cents half up');
SELECT is(kolmo_mat.pkg_solicitacao_compra__valor_ultima_compra(10, '2026-02-19', 1), NULL,
          'no receipt up to the date gives no price');
SELECT is(kolmo_mat.pkg_solicitacao_compra__valor_ultima_compra(20, '2026-03-10', 1), 1.00::numeric,
          'another material''s receipts do not count');

SELECT * FROM finish();
ROLLBACK;
