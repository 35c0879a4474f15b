-- Stock and consumption of a material from its monthly movements: per warehouse, per company,
-- exits of a period and the average of the last three whole months.
BEGIN;
SELECT plan(6);

SELECT kolmo.congela_relogio('2026-03-10 10:00:00');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), (2, 'EMPRESA DOIS');
INSERT INTO kolmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo)
VALUES (1, 1, 'CENTRAL', 1), (2, 1, 'MANUTENCAO', 0), (3, 2, 'FILIAL', 1);
INSERT INTO kolmo_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado)
VALUES (10, 'FARINHA', 'KG', 1), (20, 'SAL', 'KG', NULL);
INSERT INTO kolmo_mat.estoque (codigo_material, codigo_almoxarifado, codigo_unidade_medida)
VALUES (10, 1, 'KG'), (10, 2, 'KG'), (10, 3, 'KG'), (20, 1, 'KG');
-- Material 10: warehouse 1 ends February with 100 + 50 - 12 - 20 - 31 = 87 and March with 90;
-- warehouse 2 (inactive, same company) holds 31; warehouse 3 (the other company) 21; April has
-- not come yet.
INSERT INTO kolmo_mat.saldo_estoque (codigo_material, codigo_almoxarifado, mes, quantidade_entrada, quantidade_saida)
VALUES (10, 1, '2025-11-01', 100, 0), (10, 1, '2025-12-01', 0, 12), (10, 1, '2026-01-01', 50, 20),
       (10, 1, '2026-02-01', 0, 31), (10, 1, '2026-03-01', 10, 7), (10, 1, '2026-04-01', 99, 0),
       (10, 2, '2026-01-01', 40, 5), (10, 2, '2026-02-01', 0, 4),
       (10, 3, '2026-02-01', 30, 9);

SELECT results_eq(
  $$SELECT kolmo_mat.estoque_atual_almoxarifado(m, a, d)
      FROM (VALUES (10, 1, '2026-03-10'::timestamp), (10, 1, '2026-02-28 23:59'), (10, 2, '2026-03-10'),
                   (10, 0, '2026-03-10'), (10, NULL, NULL), (20, 0, '2026-03-10')) AS c (m, a, d)$$,
  $$VALUES (90::numeric), (87), (31), (90), (90), (0)$$,
  'a warehouse''s stock is its entries less its exits up to the date''s month; warehouse 0 is the material''s default one');

SELECT results_eq(
  $$SELECT kolmo_mat.estoque_atual(10, d, e)
      FROM (VALUES ('2026-03-10'::timestamp, 1), ('2026-03-10', 2), ('2026-03-10', 0), ('2026-01-15', 1)) AS c (d, e)$$,
  $$VALUES (121::numeric), (21), (142), (153)$$,
  'a company''s stock adds its warehouses, active or not, and no other company''s');

SELECT results_eq(
  $$SELECT kolmo_mat.saidas(10, i, f, e)
      FROM (VALUES ('2026-03-01'::timestamp, '2026-03-10'::timestamp, 1), ('2026-02-01', '2026-02-28', 1),
                   ('2026-02-01', '2026-02-28', 0), ('2026-02-01', '2026-02-28', 2), ('2025-12-15', '2026-01-02', 1),
                   ('2025-01-01', '2025-10-31', 1)) AS c (i, f, e)$$,
  $$VALUES (7::numeric), (35), (44), (9), (37), (0)$$,
  'exits of a period count the whole months it touches, of the company''s warehouses');

SELECT is(kolmo_mat.pkg_solicitacao_compra__consumo_medio_trimestre(10, '2026-03-10', 1), 24::numeric,
          'the average consumption divides December, January and February by three: (12 + 25 + 35) / 3');
SELECT is(kolmo_mat.pkg_solicitacao_compra__consumo_medio_trimestre(10, '2026-01-31', 1), 4::numeric,
          'a request of January averages October to December, the months without exits counting as 0');
SELECT is(kolmo_mat.pkg_solicitacao_compra__consumo_medio_trimestre(20, NULL, 0), 0::numeric,
          'a material that never left the stock averages 0');

SELECT * FROM finish();
ROLLBACK;
