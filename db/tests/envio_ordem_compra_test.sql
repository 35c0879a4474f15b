-- Sending purchase orders: the payment condition printed on an order and marking an order as sent
-- (locked, once per reading of its send count).
BEGIN;
SELECT plan(14);

\ir chave_recusa.psql

SELECT kolmo.congela_relogio('2026-06-15 10:20:30');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'ALFA');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'Alfa Comercio Ltda', 1);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$');
INSERT INTO kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data)
VALUES (1, 'A VISTA', 0, '0'), (3, '30 DIAS', 30, '0'), (5, '60 DIAS', 60, '0');
INSERT INTO kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao)
VALUES (1, '30/60 DIAS'), (2, 'SEM PARCELAS');
-- Installments written out of their days' order.
INSERT INTO kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento)
VALUES (1, 5, 50.00), (1, 3, 50);

-- 2026/10 approved with condition 1; 2026/11 approved without condition; 2025/10 not approved
-- yet; 2026/12 with a condition without installments.
INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor,
                                    id_condicao_pagamento_compra, data_emissao, aprovado, enviada, data_envio)
VALUES (2026, 10, 1, 1, 1, '2026-06-10', 'S', 0, NULL),
       (2026, 11, 1, 1, NULL, '2026-06-10', 'S', 1, '2026-06-11'),
       (2025, 10, 1, 1, 1, '2025-12-10', NULL, 0, NULL),
       (2026, 12, 1, 1, 2, '2026-06-10', 'S', 0, NULL);

-- ---- kolmo_mat.f_condicao_pagamento ----
SELECT is(kolmo_mat.f_condicao_pagamento(2026, 10), '30/60 DIAS: 30 DIAS 50%; 60 DIAS 50%',
          'the condition is its description and its installments by the forms'' days');
SELECT is(kolmo_mat.f_condicao_pagamento(2026, 12), 'SEM PARCELAS', 'a condition without installments is its description');
SELECT is(kolmo_mat.f_condicao_pagamento(2026, 11), NULL, 'an order without condition has none');
SELECT is(kolmo_mat.f_condicao_pagamento(2026, 99), NULL, 'an order that does not exist has none');

-- ---- kolmo_mat.pkg_ordem_compra__marca_enviada ----
CALL kolmo_mat.pkg_ordem_compra__marca_enviada(2026, 10, 0);
SELECT pass('an approved order is marked');
SELECT is((SELECT enviada || ' ' || to_char(data_envio, 'DD/MM/YYYY HH24:MI:SS') || ' ' || quantidade_envios
             FROM kolmo_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 10),
          '1 15/06/2026 00:00:00 1', 'sent today (the server''s date without time), counted once');
-- Written by this transaction: another one that sends the order waits for its end.
SELECT is((SELECT xmin::text FROM kolmo_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 10),
          (pg_current_xact_id()::text::bigint % 4294967296)::text,
          'the order stays locked by the transaction that marked it');
SELECT is(pg_temp.chave('CALL kolmo_mat.pkg_ordem_compra__marca_enviada(2026, 10, 0)'), 'ORDEM_COMPRA_ENVIADA_OUTRO_USUARIO',
          'a second sending from the same reading is refused');
SELECT is((SELECT quantidade_envios FROM kolmo_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 10), 1::numeric,
          'the refused sending counts nothing');
SELECT is(pg_temp.chave('CALL kolmo_mat.pkg_ordem_compra__marca_enviada(2026, 10, 1)'), NULL,
          'an order already sent is sent again from a fresh reading');
SELECT is((SELECT quantidade_envios FROM kolmo_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 10), 2::numeric,
          'and counted again');
SELECT is(pg_temp.chave('CALL kolmo_mat.pkg_ordem_compra__marca_enviada(2025, 10, 0)'), 'ORDEM_COMPRA_NAO_APROVADA',
          'an order not approved is refused');
SELECT is(pg_temp.chave('CALL kolmo_mat.pkg_ordem_compra__marca_enviada(2026, 99, 0)'), 'ORDEM_COMPRA_INEXISTENTE',
          'an order that does not exist is refused');
SELECT is((SELECT enviada FROM kolmo_mat.ordem_compra WHERE ano_ordem_compra = 2025 AND numero_ordem_compra = 10), 0::numeric,
          'a refused order stays unsent');

SELECT * FROM finish();
ROLLBACK;
