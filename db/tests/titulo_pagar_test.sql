-- The open amount of a payable title: its value less every payment already recorded, in its own
-- currency or converted on a base date, rounded to cents.
BEGIN;
SELECT plan(6);

SELECT kolmo.congela_relogio('2026-03-10 10:00:00');

INSERT INTO kolmo.config_kolmo (moeda_nacional, moeda_estrangeira1) VALUES (1, NULL);
INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'PLASTIFLEX');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'PLASTIFLEX LTDA', 1);
INSERT INTO kolmo_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL'), (2, 'DOLAR');
INSERT INTO kolmo_fin.indice_valor (codigo_indice, data, valor) VALUES (2, '2026-03-01', 5.12345), (2, '2026-03-09', 5.2);

-- Title n: value and currency; data_baixa set on title 5.
INSERT INTO kolmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                    codigo_indice, numero_titulo, valor, data_emissao, data_vencimento, data_baixa)
VALUES (1, 1, 1, 1, 1, 'T1', 1000.00, '2026-02-01', '2026-03-30', NULL),
       (2, 1, 1, 1, 1, 'T2', 1000.00, '2026-02-01', '2026-03-30', NULL),
       (3, 1, 1, 1, 1, 'T3', 500.00, '2026-02-01', '2026-03-30', NULL),
       (4, 1, 1, 1, 1, 'T4', 500.00, '2026-02-01', '2026-03-30', NULL),
       (5, 1, 1, 1, 1, 'T5', 800.00, '2026-02-01', '2026-03-30', '2026-03-02'),
       (6, 1, 1, 1, 2, 'T6', 1000.00, '2026-02-01', '2026-03-30', NULL),
       (7, 1, 1, 1, 1, 'T7', 100.005, '2026-02-01', '2026-03-30', NULL);
-- Payments settle their gross amount; additions and discounts only change what was paid in money.
-- The second payment of title 2 is dated after the base dates used below. Title 4 stands for a
-- title overpaid before payments were checked against the open amount (the trigger refuses that now).
ALTER TABLE kolmo_fin.pagamento_fatura DISABLE TRIGGER pagamento_fatura_valor_aberto;
INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, acrescimo1, desconto1, valor_liquido)
VALUES (2, '2026-03-02', 400.00, 20.50, 0, 420.50), (2, '2026-03-20', 250.25, 0, 10, 240.25),
       (3, '2026-03-02', 300.00, 0, 0, 300.00), (3, '2026-03-03', 200.00, 0, 0, 200.00),
       (4, '2026-03-02', 600.00, 0, 0, 600.00),
       (6, '2026-03-02', 100.00, 0, 0, 100.00);
ALTER TABLE kolmo_fin.pagamento_fatura ENABLE TRIGGER pagamento_fatura_valor_aberto;

SELECT results_eq(
  $$SELECT t, kolmo_fin.pkg_titulo_pagar__valor_aberto(t, '2026-03-10', 0) FROM generate_series(1, 7) t ORDER BY t$$,
  $$VALUES (1, 1000.00::numeric), (2, 349.75), (3, 0), (4, 0), (5, 0), (6, 900.00), (7, 100.01)$$,
  'unpaid, partly paid (payments of any date), fully paid, overpaid, written off, foreign, rounded half up');

SELECT results_eq(
  $$SELECT kolmo_fin.pkg_titulo_pagar__valor_aberto(6, d, 1)
      FROM (VALUES ('2026-03-10'::timestamp), ('2026-03-05')) AS c (d)$$,
  $$VALUES (4680.00::numeric), (4611.11)$$,
  'converted, the open amount takes the currency''s latest value on or before the base date: 900 x 5.2, 900 x 5.12345');
SELECT is(kolmo_fin.pkg_titulo_pagar__valor_aberto(2, '2026-03-10', 1), 349.75::numeric,
          'a title in the national currency is not converted');
\ir chave_recusa.psql
SELECT is(pg_temp.chave($$SELECT kolmo_fin.pkg_titulo_pagar__valor_aberto(6, '2026-02-15', 1)$$), 'MOEDA_SEM_VALOR',
          'a currency without a value up to the base date is refused, not taken as zero');

SELECT results_eq(
  $$SELECT kolmo_fin.pkg_titulo_pagar__valor_aberto(t) FROM (VALUES (2), (6), (3)) AS c (t)$$,
  $$VALUES (349.75::numeric), (900.00), (0)$$,
  'the one-argument form is today''s open amount in the title''s currency');
SELECT is(kolmo_fin.pkg_titulo_pagar__valor_aberto(99), NULL, 'a title that does not exist has no open amount');

SELECT * FROM finish();
ROLLBACK;
