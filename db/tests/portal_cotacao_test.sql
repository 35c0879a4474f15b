-- The supplier portal's routines: tokens, the page's rows, saving and finishing, the rights of
-- the portal's role, and the totals the map shows.
BEGIN;
SELECT plan(25);
\ir chave_recusa.psql

SELECT kolmo.congela_relogio('2026-12-10 09:00');
\ir dois_fornecedores.psql
INSERT INTO kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, codigo_fornecedor)
  VALUES (1, '30 DIAS', NULL), (2, 'SO DO FORNECEDOR 2', 2);
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (2026, 1, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (100, 2026, 1);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor
       (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, valor_frete,
        desconto, tipo_desconto, acrescimo, tipo_acrescimo)
VALUES (1001, 100, 1, 1, 50, 10, 'P', 20, 'V'), (1002, 100, 2, 2, 0, 0, 'P', 0, 'P');
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_material, id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade)
VALUES (1, 1001, 10, 'UN', 10), (2, 1001, 20, 'UN', 5), (3, 1002, 10, 'UN', 10), (4, 1002, 20, 'UN', 5);

SELECT kolmo_mat.pkg_portal_cotacao__emite_token(1001, '\x01', 30);
SELECT kolmo_mat.pkg_portal_cotacao__emite_token(1002, '\x02', 30);

-- The item total: exact decimals.
SELECT results_eq(
  $$SELECT kolmo_mat.pkg_cotacao_compra_material__valor_total_item(t, u, q, ipi, icms, st, d, a)
      FROM (VALUES ('P', 12.34, 3, 0, 0, 0, 0, 0), ('P', 10, 2, 5, 10, 1, 2, 3), ('V', 10, 2, 10, 5, 0, 0, 0),
                   ('P', 1.23456, 7, 0, 18, 0, 0, 0)) v (t, u, q, ipi, icms, st, d, a)$$,
  $$VALUES (37.02), (25.00), (35), (10.19746560)$$,
  'item total: percentages of price x quantity, or amounts; exact to the cent');

-- The page's rows.
SELECT results_eq($$SELECT id_cotacao_compra_fornecedor, processo_compra, fornecedor FROM kolmo_mat.pkg_portal_cotacao__cabecalho('\x01')$$,
                  $$VALUES (1001::numeric, '2026/1', 'FORNECEDOR 1'::varchar)$$, 'the token opens its own participant');
SELECT results_eq($$SELECT id_cotacao_compra_material FROM kolmo_mat.pkg_portal_cotacao__itens('\x01')$$,
                  $$VALUES (1::numeric), (2::numeric)$$, 'only the participant''s own items, by name');
SELECT results_eq($$SELECT descricao FROM kolmo_mat.pkg_portal_cotacao__condicoes('\x01')$$,
                  $$VALUES ('30 DIAS'::varchar)$$, 'another supplier''s payment condition is not offered');
SELECT is(pg_temp.chave($$SELECT * FROM kolmo_mat.pkg_portal_cotacao__itens('\x03')$$), 'TOKEN_INVALIDO', 'an unknown token');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__emite_token(9999, '\x09', 30)$$), 'PARTICIPANTE_INEXISTENTE',
          'no token for a participant that does not exist');

-- Saving, as the portal's role.
CREATE FUNCTION pg_temp.item(p_id numeric, p_preco text) RETURNS jsonb LANGUAGE sql AS $$
  SELECT jsonb_build_object('id_cotacao_compra_material', p_id::text, 'quantidade_compra', '10', 'valor_unitario', p_preco,
                            'tipo_imposto', 'P', 'percentual_icms', '0', 'valor_imposto', '0', 'valor_icms_st', '0',
                            'valor_desconto', '0', 'valor_acrescimo', '0', 'marca', 'BOA', 'prazo_entrega', NULL)
$$;
GRANT EXECUTE ON FUNCTION pg_temp.item(numeric, text) TO kolmo_portal;
SET ROLE kolmo_portal;
SELECT is(kolmo_mat.pkg_portal_cotacao__grava('\x01',
            '{"prazo_entrega": "7", "data_validade": "2026-12-31", "id_condicao_pagamento_compra": "1"}',
            jsonb_build_array(pg_temp.item(1, '12.34'), pg_temp.item(2, '0')), false),
          round(50 + 123.4 + 20 - 12.34, 8), 'the participant total: freight + items + addition - discount');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x01', '{}', jsonb_build_array(pg_temp.item(3, '1')), false)$$),
          'ITEM_INVALIDO', 'another participant''s item is refused');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x01', '{"data_validade": "2026-12-09"}', '[]', false)$$),
          'VALIDADE_VENCIDA', 'a validity in the past');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x01', '{"id_condicao_pagamento_compra": "2"}', '[]', false)$$),
          'CONDICAO_INVALIDA', 'another supplier''s payment condition');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x01', '{}', jsonb_build_array(pg_temp.item(1, '-1')), false)$$),
          'VALOR_NEGATIVO', 'a negative price');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x02', '{}', jsonb_build_array(pg_temp.item(3, '1')), true)$$),
          'SEM_PRAZOS', 'finishing asks for the delivery term and the payment condition');
SELECT throws_ok($$SELECT * FROM kolmo_mat.cotacao_compra_material$$, '42501', NULL, 'the portal''s role reads no table');
SELECT throws_ok($$SELECT kolmo_mat.pkg_portal_cotacao__participante('\x01')$$, '42501', NULL,
                 'nor calls the routines it is not given');
RESET ROLE;
SELECT results_eq(
  $$SELECT valor_unitario, valor_total, marca FROM kolmo_mat.cotacao_compra_material WHERE id_cotacao_compra_material IN (1, 3) ORDER BY 1 DESC$$,
  $$VALUES (12.34, 123.4, 'BOA'::varchar), (0, 0, NULL)$$, 'the refused saves changed nothing; the first one stored the item');
SELECT results_eq(
  $$SELECT usuario, nome_campo, valor_atual FROM kolmo_mat.cotacao_compra_material_log WHERE id_cotacao_compra_material = 1 ORDER BY nome_campo$$,
  $$VALUES ('KOLMO_WEB'::varchar, 'MARCA'::varchar, 'BOA'::varchar), ('KOLMO_WEB', 'QUANTIDADE_COMPRA', '10'),
           ('KOLMO_WEB', 'VALOR_TOTAL', '123.4'), ('KOLMO_WEB', 'VALOR_UNITARIO', '12.34')$$,
  'the item log names the portal''s user, one row per changed value');

-- The participant total is the one the map's write-back gives.
UPDATE kolmo_mat.cotacao_compra_fornecedor SET valor_frete = 7.5, desconto = 3, tipo_desconto = 'V', acrescimo = 2.5
 WHERE id_cotacao_compra_fornecedor = 1002;
CREATE TEMP TABLE gravado AS
  SELECT t.valor_total FROM kolmo_mat.pkg_cotacao_compra_material__grava_itens(10, 'UN', jsonb_build_array(jsonb_build_object(
             'id_cotacao_compra_fornecedor', 1002,
             'lido', jsonb_build_object('quantidade', 10, 'quantidade_compra', 0, 'valor_unitario', 0, 'codigo_unidade_medida', 'UN',
                       'valor_imposto', 0, 'percentual_icms', 0, 'tipo_imposto', '%', 'valor_total', 0, 'prazo_entrega', NULL,
                       'marca', NULL, 'valor_acrescimo', 0, 'valor_desconto', 0, 'valor_icms_st', 0),
             'novo', jsonb_build_object('quantidade', 10, 'quantidade_compra', 10, 'valor_unitario', 4.35, 'codigo_unidade_medida', 'UN',
                       'valor_imposto', 0, 'percentual_icms', 0, 'tipo_imposto', '%', 'valor_total', 43.5, 'prazo_entrega', NULL,
                       'marca', NULL, 'valor_acrescimo', 0, 'valor_desconto', 0, 'valor_icms_st', 0)))) t;
SELECT is(kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(1002), (SELECT valor_total FROM gravado),
          'the participant total equals what the map''s write-back stores');

-- Finishing locks the page.
SELECT lives_ok($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x01',
                    '{"prazo_entrega": "7", "id_condicao_pagamento_compra": "1"}', '[]', true)$$, 'finishing');
SELECT is((SELECT encerrada_web FROM kolmo_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 1001), 1::numeric,
          'finishing sets encerrada_web');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x01', '{}', '[]', false)$$), 'COTACAO_FINALIZADA',
          'a finished quotation takes no more changes');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = 1002;
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__grava('\x02', '{}', '[]', false)$$), 'COTACAO_ENCERRADA',
          'a participant the buyer closed takes no changes');

-- Expiry: the token's own, the proposal's validity, winners.
SELECT kolmo.congela_relogio('2027-01-10 09:00');
SELECT is(pg_temp.chave($$SELECT * FROM kolmo_mat.pkg_portal_cotacao__cabecalho('\x02')$$), 'TOKEN_EXPIRADO', 'after its days');
SELECT kolmo.congela_relogio('2026-12-10 09:00');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET data_validade = '2026-12-09' WHERE id_cotacao_compra_fornecedor = 1002;
SELECT is(pg_temp.chave($$SELECT * FROM kolmo_mat.pkg_portal_cotacao__cabecalho('\x02')$$), 'TOKEN_EXPIRADO',
          'after the proposal''s validity');
UPDATE kolmo_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_material = 1;
SELECT is(pg_temp.chave($$SELECT * FROM kolmo_mat.pkg_portal_cotacao__cabecalho('\x01')$$), 'COTACAO_APURADA',
          'once the process has winners');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_portal_cotacao__emite_token(1001, '\x05', 30)$$), 'COTACAO_APURADA',
          'and no new token is issued');

SELECT * FROM finish();
ROLLBACK;
