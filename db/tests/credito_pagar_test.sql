-- Paying payable titles with a supplier credit: finding the title, the proposed payment to the
-- cent, the accounts, recording and removing payments with the credit's identification, and the
-- open amount a payment may not exceed.
BEGIN;
SELECT plan(24);
\ir chave_recusa.psql

-- Monday 09/03/2026, 10:00.
SELECT kolmo.congela_relogio('2026-03-09 10:00:00');
INSERT INTO kolmo.config_kolmo (moeda_nacional, moeda_estrangeira1) VALUES (1, 2);
INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social)
VALUES (1, 'MATRIZ'), (2, 'FILIAL'), (3, 'SEM PARAMETROS');
INSERT INTO kolmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'PLASTIFLEX'), (2, 2, 'METALURGICA');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
VALUES (1, 'PLASTIFLEX LTDA', 1), (2, 'METALURGICA SA', 2);
INSERT INTO kolmo_fin.indice (codigo_indice, descricao) VALUES (1, 'REAL'), (2, 'DOLAR');
INSERT INTO kolmo_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES (7, 'CREDITO DE DEVOLUCAO');
INSERT INTO kolmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_saida, codigo_indice, data_emissao)
VALUES (1, 1, 501, 1, '2026-03-05'), (2, 1, 502, 2, '2026-03-05'), (3, 3, 503, 1, '2026-03-05'), (4, 2, 504, 1, '2026-03-05');
INSERT INTO kolmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data)
VALUES (1, 1, 1, '2026-03-05'), (2, 2, 1, '2026-03-05'), (3, 3, 1, '2026-03-05'), (4, 4, 1, '2026-03-05');
-- Credit 1: R$ 1,000.00 at the head office; 2 in dollars; 3 of a company without parameters;
-- 4 at the branch.
INSERT INTO kolmo_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor)
VALUES (1, 1, 7, 1, '2026-03-05', 1000.00), (2, 1, 7, 2, '2026-03-05', 300.00), (3, 1, 7, 3, '2026-03-05', 50.00),
       (4, 1, 7, 4, '2026-03-05', 80.00);
-- Addition 1: fine and expenses with interest; addition 2: late charge; discount 1: early-payment
-- and daily discounts; discount 2: rebate.
INSERT INTO kolmo_fin.parametros (codigo_empresa, pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2,
       pag_acrescimo1_multa, pag_acrescimo1_outros, pag_acrescimo2_mora, pag_desconto1_desconto_ate,
       pag_desconto1_desconto_diario, pag_desconto2_abatimento)
VALUES (1, 4102, 4101, 4201, 4202, 1, 1, 1, 1, 1, 1), (2, 4102, 4101, 4201, 4202, 1, 1, 1, 1, 1, 1);
-- Head office accounts 4100 and 4200 have sub-accounts.
INSERT INTO kolmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_contabil_superior)
VALUES (10, 1, 4100, 'ACRESCIMOS', NULL), (11, 1, 4101, 'JUROS PAGOS', 10), (12, 1, 4102, 'MULTAS PAGAS', 10),
       (20, 1, 4200, 'DESCONTOS', NULL), (21, 1, 4201, 'DESCONTOS OBTIDOS', 20), (22, 1, 4202, 'ABATIMENTOS', 20);

INSERT INTO kolmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       codigo_indice, numero_titulo, numero_titulo_banco, valor, data_emissao, data_vencimento, data_vencimento_original,
       despesas, multa, juros, mora_diaria, abatimento, desconto_diario, desconto, tipo_desconto, data_desconto)
VALUES
  (10, 1, 1, 1, 1, 'T10', NULL, 500.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, 10, 'P', '2026-03-09 12:00'),
  (11, 1, 1, 1, 1, 'T11', NULL, 500.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, 10, 'P', '2026-03-09 09:59:59'),
  (12, 1, 1, 1, 1, 'T12', NULL, 100.00, '2026-02-01', '2026-03-09', '2026-03-07', NULL, 5.00, NULL, 0.333, NULL, NULL, NULL, NULL, NULL),
  (13, 1, 1, 1, 1, 'T13', NULL, 100.00, '2026-02-01', '2026-03-05', '2026-03-05', NULL, 5.00, NULL, 0.333, NULL, NULL, NULL, NULL, NULL),
  (14, 1, 1, 1, 1, 'T14', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', 2.005, NULL, 1.00, NULL, NULL, NULL, NULL, NULL, NULL),
  (15, 1, 1, 1, 1, 'T15', NULL, 315.45, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, 15.45, NULL, NULL, NULL, NULL),
  (16, 1, 1, 1, 1, 'T16', NULL, 200.00, '2026-02-01', '2026-03-19', '2026-03-19 22:00', NULL, NULL, NULL, NULL, NULL, 0.10, NULL, NULL, NULL),
  (17, 1, 1, 2, 1, 'T17', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (18, 1, 1, 1, 2, 'T18', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, 12.5, 'V', '2026-03-20'),
  (19, 2, 2, 1, 1, 'T19', NULL, 100.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (20, 1, 1, 1, 1, 'NT-20', '23790001', 1000.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (21, 1, 1, 1, 1, 'T21', NULL, 600.00, '2026-02-01', '2026-04-01', '2026-04-01', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);

SELECT results_eq(
  $$SELECT c, kolmo_fin.pkg_credito_pagar__localiza_titulo(1, c, t)
      FROM (VALUES (0, ' 20 '), (1, 'NT-20 '), (2, '23790001')) AS v (c, t)$$,
  $$VALUES (0, 20::numeric), (1, 20), (2, 20)$$,
  'a title is found by its key, its number or its bank number, trimmed');
SELECT results_eq(
  $$SELECT credito, texto, pg_temp.chave(format('SELECT kolmo_fin.pkg_credito_pagar__localiza_titulo(%s, 0, %L)', credito, texto))
      FROM (VALUES (1, 'abc'), (1, '20.5'), (1, ''), (1, '999'), (1, '19'), (1, '17'), (1, '18'), (2, '18'), (4, '19'), (9, '10'))
           AS v (credito, texto)$$,
  $$VALUES (1, 'abc', 'TITULO_INEXISTENTE'), (1, '20.5', 'TITULO_INEXISTENTE'), (1, '', 'TITULO_INEXISTENTE'),
           (1, '999', 'TITULO_INEXISTENTE'), (1, '19', 'TITULO_INEXISTENTE'), (1, '17', 'TITULO_OUTRO_FORNECEDOR'),
           (1, '18', 'TITULO_MOEDA_DIFERENTE'), (2, '18', NULL), (4, '19', NULL), (9, '10', 'CREDITO_INEXISTENTE')$$,
  'a key that is not a number, another company, another supplier and another currency are refused');
SELECT throws_ok($$SELECT kolmo_fin.pkg_credito_pagar__localiza_titulo(1, 0, 'abc')$$, 'P0001',
                 'Título pagar inexistente nesta empresa!', 'a key that is not a number is an unknown title');

SELECT results_eq(
  $$SELECT p.sequencial_titulo_pagar, p.valor_bruto, p.acrescimo1, p.acrescimo2, p.desconto1, p.desconto2, p.valor_liquido,
           p.conta_ca1, p.conta_ca2, p.conta_cd1, p.conta_cd2
      FROM generate_series(10, 16) t, kolmo_fin.pkg_credito_pagar__calcula_pagamento(1, t) p ORDER BY 1$$,
  $$VALUES (10::numeric, 500.00::numeric, 0::numeric, 0::numeric, 50.00::numeric, 0::numeric, 450.00::numeric, NULL::numeric, NULL::numeric, 4201::numeric, NULL::numeric),
           (11, 500.00, 0, 0, 0, 0, 500.00, NULL, NULL, NULL, NULL),
           (12, 100.00, 0, 0, 0, 0, 100.00, NULL, NULL, NULL, NULL),
           (13, 100.00, 5.00, 1.33, 0, 0, 106.33, 4102, 4101, NULL, NULL),
           (14, 100.00, 3.01, 0, 0, 0, 103.01, 4102, NULL, NULL, NULL),
           (15, 315.45, 0, 0, 0, 15.45, 300.00, NULL, NULL, NULL, 4202),
           (16, 200.00, 0, 0, 1.05, 0, 198.95, NULL, NULL, 4201, NULL)$$,
  'to the cent: 10% of 500.00 up to the discount date and time, not a second after; a Saturday due date is not late on Monday; '
  'fine and 4 days of 0.333; expenses and interest; rebate; 10.5 days of daily discount');
SELECT results_eq(
  $$SELECT p.codigo_tipo_baixa, p.data, p.valor_aberto, p.data_base, p.valor_aberto_dia, p.data_dia, p.numero_titulo
      FROM kolmo_fin.pkg_credito_pagar__calcula_pagamento(1, 13) p$$,
  $$VALUES (7::numeric, '2026-03-05'::timestamp, 100.00::numeric, '2026-03-05'::timestamp, 100.00::numeric,
            '2026-03-09'::timestamp, 'T13'::varchar)$$,
  'the payment takes the credit''s settlement type and date, and shows the open amount on both dates');
SELECT results_eq(
  $$SELECT p.desconto1, p.valor_liquido FROM kolmo_fin.pkg_credito_pagar__calcula_pagamento(2, 18) p$$,
  $$VALUES (12.50::numeric, 87.50::numeric)$$,
  'a discount of an amount, in the first foreign currency, is taken as it is');

SELECT kolmo.congela_relogio('2026-03-10 10:00:00');
SELECT results_eq(
  $$SELECT p.acrescimo1, p.acrescimo2, p.valor_liquido FROM kolmo_fin.pkg_credito_pagar__calcula_pagamento(1, 12) p$$,
  $$VALUES (5.00::numeric, 1.00::numeric, 106.00::numeric)$$,
  'on a Tuesday the Saturday due date counts 3 days late: fine and 3 x 0.333');
SELECT kolmo.congela_relogio('2026-03-09 10:00:00');

SELECT is(pg_temp.chave($$SELECT kolmo_fin.pkg_credito_pagar__calcula_pagamento(3, 10)$$), 'TITULO_INEXISTENTE',
          'a company''s credit pays no title of another company');
INSERT INTO kolmo_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, valor, data_emissao, data_vencimento) VALUES (30, 3, 3, 1, 'T30', 40.00, '2026-02-01', '2026-04-01');
SELECT throws_ok($$SELECT kolmo_fin.pkg_credito_pagar__calcula_pagamento(3, 30)$$, 'P0001',
                 'Parâmetros Financeiros inexistente nesta empresa!', 'no payment without the company''s financial parameters');

-- Accounts: the company's own or its head office's, leaves only.
SELECT results_eq(
  $$SELECT kolmo_fin.pkg_credito_pagar__conta_contabil(e, c, 1) FROM (VALUES (1, 4101), (2, 4202), (1, 9999), (1, NULL), (1, 0)) AS v (e, c)$$,
  $$VALUES (11::numeric), (22), (NULL), (NULL), (NULL)$$,
  'an account number gives the key of the company''s or its head office''s account, none for no such account');
SELECT results_eq(
  $$SELECT l, pg_temp.chave(format('SELECT kolmo_fin.pkg_credito_pagar__conta_contabil(1, 4100, %s)', l)) FROM generate_series(1, 4) l$$,
  $$VALUES (1, 'CONTA_NAO_ULTIMO_NIVEL'), (2, 'CONTA_NAO_ULTIMO_NIVEL'), (3, 'CONTA_NAO_ULTIMO_NIVEL'), (4, 'CONTA_NAO_ULTIMO_NIVEL')$$,
  'an account with sub-accounts is refused on every line');
SELECT throws_ok($$SELECT kolmo_fin.pkg_credito_pagar__conta_contabil(1, 4200, 3)$$, 'P0001',
                 'A conta desconto 1 não é do último nível !', 'the refusal names the line');

-- Recording payments.
SELECT kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 10, 500.00, 0, 0, 50.004, 0, NULL, NULL, 4201, 4202);
SELECT results_eq(
  $$SELECT p.sequencial_titulo_pagar, p.codigo_tipo_baixa, p.data, p.valor_bruto, p.desconto1, p.valor_liquido,
           p.conta_acrescimo1, p.conta_desconto1, p.conta_desconto2, i.id_credito_pagar
      FROM kolmo_fin.pagamento_fatura p JOIN kolmo_fin.credito_pagar_identificado i USING (id_pagamento_fatura)$$,
  $$VALUES (10::numeric, 7::numeric, '2026-03-05'::timestamp, 500.00::numeric, 50.00::numeric, 450.00::numeric,
            NULL::numeric, 21::numeric, NULL::numeric, 1::numeric)$$,
  'a payment and its link are written together, in cents, accounts only for lines with an amount');
SELECT is((SELECT data_identificacao FROM kolmo_fin.credito_pagar WHERE id_credito_pagar = 1), NULL,
          'a credit paid in part stays pending');
SELECT results_eq(
  $$SELECT pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 20, 550.01, 0, 0, 0, 0, NULL, NULL, NULL, NULL)$c$),
           pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 21, 550.00, 1, 0, 0, 0, 4100, NULL, NULL, NULL)$c$),
           pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 17, 10.00, 0, 0, 0, 0, NULL, NULL, NULL, NULL)$c$),
           (SELECT count(*) FROM kolmo_fin.pagamento_fatura), (SELECT count(*) FROM kolmo_fin.credito_pagar_identificado)$$,
  $$VALUES ('CREDITO_ULTRAPASSADO', 'CONTA_NAO_ULTIMO_NIVEL', 'TITULO_OUTRO_FORNECEDOR', 1::bigint, 1::bigint)$$,
  'a total above the credit, an account with sub-accounts and another supplier''s title write nothing');
SELECT kolmo_fin.pkg_credito_pagar__grava_pagamento(1, 21, 549.996, 0, 0, 0, 0, NULL, NULL, NULL, NULL);
SELECT is((SELECT data_identificacao || ' ' || usuario_identificacao FROM kolmo_fin.credito_pagar WHERE id_credito_pagar = 1),
  '2026-03-09 00:00:00 ' || upper(current_user::text),
  'payments adding up to the credit to the cent identify it on the server''s date, by the user');

SELECT kolmo_fin.pkg_credito_pagar__altera_contas(p.id_pagamento_fatura, 4102, 4101, 4201, 4202)
  FROM kolmo_fin.pagamento_fatura p WHERE p.sequencial_titulo_pagar = 10;
SELECT results_eq(
  $$SELECT conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, valor_liquido
      FROM kolmo_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 10$$,
  $$VALUES (NULL::numeric, NULL::numeric, 21::numeric, NULL::numeric, 450.00::numeric)$$,
  'changing the accounts writes only the accounts of lines with an amount');

-- Stored payments of 999.996 in all identify a credit of 1,000.00.
SELECT kolmo_fin.pkg_credito_pagar__exclui_pagamento(p.id_pagamento_fatura)
  FROM kolmo_fin.pagamento_fatura p WHERE p.sequencial_titulo_pagar = 21;
WITH p AS (INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)
           VALUES (20, '2026-03-05', 549.996, 549.996) RETURNING id_pagamento_fatura)
INSERT INTO kolmo_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura) SELECT 1, id_pagamento_fatura FROM p;
SELECT is(kolmo_fin.pkg_credito_pagar__atualiza_identificacao(1), 1000.00,
          'net amounts of 999.996 round to the credit''s 1,000.00');
SELECT isnt((SELECT data_identificacao FROM kolmo_fin.credito_pagar WHERE id_credito_pagar = 1), NULL, 'so it is identified');

SELECT kolmo_fin.pkg_credito_pagar__exclui_pagamento(i.id_pagamento_fatura)
  FROM kolmo_fin.credito_pagar_identificado i WHERE i.id_credito_pagar = 1;
SELECT results_eq(
  $$SELECT data_identificacao, usuario_identificacao IS NULL, (SELECT count(*) FROM kolmo_fin.pagamento_fatura)
      FROM kolmo_fin.credito_pagar WHERE id_credito_pagar = 1$$,
  $$VALUES (NULL::timestamp, true, 0::bigint)$$,
  'removing the last payments removes them with their links and clears the identification');

-- Whatever writes a payment, it never settles more than is open.
INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)
VALUES (13, '2026-03-05', 60.00, 60.00);
SELECT is(pg_temp.chave($$INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, data, valor_bruto, valor_liquido)
                          VALUES (13, '2026-03-05', 40.01, 40.01)$$), 'PAGAMENTO_ACIMA_ABERTO',
          'a gross amount above what other payments left open is refused');

-- Without a first foreign currency a foreign title's open amount would be proposed in the national
-- currency and paid in the title's own: such a title is refused when it is looked for, and when a
-- payment of it is recorded, with a text that says what to do. National titles go on as before.
UPDATE kolmo.config_kolmo SET moeda_estrangeira1 = NULL;
SELECT results_eq(
  $$SELECT pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__localiza_titulo(2, 0, '18')$c$),
           pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__calcula_pagamento(2, 18)$c$),
           pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__grava_pagamento(2, 18, 10.00, 0, 0, 0, 0, NULL, NULL, NULL, NULL)$c$),
           pg_temp.chave($c$SELECT kolmo_fin.pkg_credito_pagar__localiza_titulo(1, 0, '10')$c$)$$,
  $$VALUES ('PAGAMENTO_MOEDA_ESTRANGEIRA', 'PAGAMENTO_MOEDA_ESTRANGEIRA', 'PAGAMENTO_MOEDA_ESTRANGEIRA', NULL::text)$$,
  'without a first foreign currency a foreign title is refused when found, proposed and paid; a national one is not');
CREATE FUNCTION pg_temp.texto(p_sql text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE v_texto text; v_dica text;
BEGIN
  EXECUTE p_sql;
  RETURN NULL;
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_texto = MESSAGE_TEXT, v_dica = PG_EXCEPTION_HINT;
  RETURN v_dica || ' | ' || v_texto;
END $$;
SELECT is(pg_temp.texto($$SELECT kolmo_fin.pkg_credito_pagar__localiza_titulo(2, 0, '18')$$),
          'DOLAR | Este título está em moeda estrangeira (DOLAR) e a configuração do sistema não tem a primeira moeda estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que informe DOLAR como primeira moeda estrangeira e inclua o pagamento de novo.',
          'the refusal names the currency and says what to do');
SELECT is((SELECT count(*) FROM kolmo_fin.pagamento_fatura WHERE sequencial_titulo_pagar = 18), 0::bigint,
          'the refused payment is not written');

SELECT * FROM finish();
ROLLBACK;
