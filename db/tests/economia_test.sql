-- What a purchase process saves (kolmo_mat.v_economia_processo), on a quotation worked out by
-- hand to the cent: two currencies, a purchase unit other than the base unit, a last purchase in
-- a third unit.
BEGIN;
SELECT plan(4);

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), (2, 'EMPRESA DOIS');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 3) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'ALFA', 1), (2, 'BETA', 2), (3, 'GAMA', 3);
INSERT INTO kolmo_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('SC', 'SACO 50 KG'), ('CX', 'CAIXA 25 KG');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida)
VALUES (10, 'ACUCAR CRISTAL', 'KG'), (20, 'SAL REFINADO', 'KG'), (30, 'OLEO DE SOJA', 'KG');
INSERT INTO kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao)
VALUES (10, 'SC', 50), (10, 'CX', 25);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
-- The dollar is worth 5.20 on the opening day 01/12/2026 (its value of 30/11), 6 later.
INSERT INTO kolmo_fin.indice_valor VALUES (2, '2026-11-30', 5.2), (2, '2026-12-02', 6);

-- Process 2026/1 of company 1: ALFA and GAMA quote in reais, BETA in dollars.
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
VALUES (2026, 1, '2026-12-01 09:30', 1);
INSERT INTO kolmo_mat.cotacao_compra VALUES (100, 2026, 1);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda)
VALUES (1001, 100, 1, 1, 1), (1002, 100, 2, 2, 2), (1003, 100, 3, 3, 1);
-- 10: 4 sacks; BETA wins with US$ 75.10 = R$ 390.52 against R$ 412.30 and R$ 430.00.
-- 20: 100 kg; the buyer chose ALFA's R$ 150.005 (R$ 150.01) over BETA's US$ 27.99 = R$ 145.548
--     (R$ 145.55); GAMA gave no price.
-- 30: no winner, no row.
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_total, vencedor)
VALUES (1001, 10, 'SC', 4, 4, 412.30, 0), (1002, 10, 'SC', 4, 4, 75.10, 1), (1003, 10, 'SC', 4, 4, 430.00, 0),
       (1001, 20, 'KG', 100, 100, 150.005, 1), (1002, 20, 'KG', 100, 100, 27.99, 0), (1003, 20, 'KG', 100, 100, 0, 0),
       (1001, 30, 'KG', 10, 10, 50, 0), (1003, 30, 'KG', 10, 10, 45, 0);

-- Sugar bought before: on 20/11 in boxes of 25 kg at R$ 52.50 (R$ 2.10 a kilo, R$ 105.00 a
-- sack). Not the last purchase: an older one, one after the opening day and one of company 2.
INSERT INTO kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, data_emissao, data_entrada)
VALUES (1, 1, 1, 501, '2026-10-01', '2026-10-01'), (2, 1, 2, 502, '2026-11-20', '2026-11-20 16:00'),
       (3, 1, 3, 503, '2026-12-02', '2026-12-02'), (4, 2, 3, 504, '2026-11-25', '2026-11-25');
INSERT INTO kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade, valor_unitario, valor_total)
VALUES (1, 10, 'KG', 100, 1.90, 190), (2, 10, 'CX', 8, 52.50, 420), (3, 10, 'KG', 50, 3.00, 150), (4, 10, 'KG', 50, 1.00, 50);

SELECT results_eq(
  $$SELECT codigo_material, codigo_unidade_medida::text, quantidade_adjudicada, valor_adjudicado, maior_cotacao,
           media_cotacao, valor_ideal, valor_unitario_ultima_compra, valor_ultima_compra
      FROM kolmo_mat.v_economia_processo WHERE ano_processo = 2026 AND numero_processo = 1 ORDER BY codigo_material NULLS LAST$$,
  $$VALUES (10::numeric, 'SC', 4::numeric, 390.52::numeric, 430.00::numeric, 410.94::numeric, 390.52::numeric, 105::numeric, 420.00::numeric),
           (20, 'KG', 100, 150.01, 150.01, 147.78, 145.55, NULL, NULL),
           (NULL, NULL, NULL, 540.53, 580.01, 558.72, 536.07, NULL, 420.00)$$,
  'per awarded material and for the process: totals in reais to the cent, the last purchase in the purchase unit');

SELECT results_eq(
  $$SELECT codigo_material, economia_maior_cotacao, economia_media_cotacao, acima_valor_ideal, economia_ultima_compra
      FROM kolmo_mat.v_economia_processo WHERE ano_processo = 2026 AND numero_processo = 1 ORDER BY codigo_material NULLS LAST$$,
  $$VALUES (10::numeric, 39.48::numeric, 20.42::numeric, 0.00::numeric, 29.48::numeric),
           (20, 0.00, -2.23, 4.46, NULL),
           (NULL, 39.48, 18.19, 4.46, 29.48)$$,
  'savings against the highest and the average quotation, the excess over the ideal value and the saving on the last purchase');

SELECT is((SELECT count(*) FROM kolmo_mat.v_economia_processo WHERE codigo_material = 30), 0::bigint,
          'a material without a winner has no row');

-- Several winners of one material (the company allows it): their totals and quantities add up.
UPDATE kolmo_mat.cotacao_compra_material SET vencedor = 1, quantidade_compra = 50, valor_total = 72.50
 WHERE id_cotacao_compra_fornecedor = 1002 AND codigo_material = 20;
SELECT results_eq(
  $$SELECT quantidade_adjudicada, valor_adjudicado, valor_ideal FROM kolmo_mat.v_economia_processo
     WHERE ano_processo = 2026 AND numero_processo = 1 AND codigo_material = 20$$,
  $$VALUES (150::numeric, 527.01::numeric, 150.01::numeric)$$,
  'several winners: R$ 150.01 and US$ 72.50 = R$ 377.00');

SELECT * FROM finish();
ROLLBACK;
