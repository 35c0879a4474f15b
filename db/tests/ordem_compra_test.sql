-- Purchase orders of a closed process: generation, release, changed terms and undoing the
-- closing; the payment-condition checks they rely on.
BEGIN;
SELECT plan(53);

CREATE EXTENSION pgrowlocks;

-- Issue date Monday 02/02/2026; Carnaval (16 and 17/02/2026) is a holiday of every company.
SELECT kolmo.congela_relogio('2026-02-02 09:30:00');
SELECT setval('kolmo_mat.sq_numero_ordem_compra', 500);

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_mat.parametro_materiais (id_parametro_materiais, codigo_empresa) VALUES (1, 1);
INSERT INTO kolmo_fin.feriado (codigo_empresa, data, descricao)
VALUES (NULL, '2026-02-16', 'CARNAVAL'), (NULL, '2026-02-17', 'CARNAVAL');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome)
  SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 4) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
VALUES (1, 'Alfa Comercio Ltda', 1), (2, 'Beta Distribuidora', 2), (3, 'Gama Alimentos', 3), (4, 'Delta Insumos', 4);
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('KG', 'QUILOGRAMA');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
VALUES (10, 'ACUCAR CRISTAL', 'KG', 1, 1), (20, 'SAL REFINADO', 'UN', 1, 1), (30, 'FARINHA DE TRIGO', 'KG', 1, 1);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
INSERT INTO kolmo_mat.local_entrega (sequencial_local_entrega, descricao_local) VALUES (1, 'MATRIZ'), (2, 'FILIAL');

INSERT INTO kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data)
VALUES (1, 'A VISTA', 0, '0'), (2, '10 DIAS', 10, '0'), (3, '15 DIAS', 15, '0'), (4, 'DATA FIXA', 0, '1');
INSERT INTO kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao)
VALUES (1, 'ENTREGA/10/15 DIAS'), (2, 'DATA FIXA/10/15 DIAS'), (3, 'SEM PARCELAS'), (4, '50/49,99'),
       (5, '60/41'), (6, 'BOLETO REPETIDO'), (7, '50/50');
INSERT INTO kolmo_mat.condicao_pagamento_compra_item
       (id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento, data)
VALUES (1, 1, 33.33, NULL), (1, 2, 33.33, NULL), (1, 3, 33.34, NULL),
       (2, 4, 39.7, '2026-03-10'), (2, 2, 28.57, NULL), (2, 3, 31.73, NULL),
       (4, 2, 50, NULL), (4, 3, 49.99, NULL),
       (5, 2, 60, NULL), (5, 3, 41, NULL),
       (6, 2, 50, NULL), (6, 2, 50, NULL),
       (7, 2, 50, NULL), (7, 3, 50, NULL);

-- Process 2026/1 (delivery place 1): Alfa (position 1) wins sugar and salt, Beta (position 2)
-- wins flour, buying 8 of the 10 it offered; Gama (position 3) wins nothing.
-- Process 2026/2 is used for the refusals.
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, sequencial_local_entrega)
VALUES (2026, 1, '2026-01-20', 1, 1), (2026, 2, '2026-01-20', 1, 1);
INSERT INTO kolmo_mat.cotacao_compra VALUES (100, 2026, 1), (200, 2026, 2);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor
       (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, tipo_frete, valor_frete,
        desconto, tipo_desconto, acrescimo, tipo_acrescimo, prazo_entrega, sequencial_local_entrega,
        id_condicao_pagamento_compra, encerrada, observacao)
VALUES (1001, 100, 1, 1, 1, 'F', 35.51, 5, 'P', 0, 'P', 4, NULL, 1, 1, 'ENTREGAR NA DOCA 2'),
       (1002, 100, 2, 2, 2, 'C', 20, 10, 'V', 4, 'V', 0, 2, 2, 1, NULL),
       (1003, 100, 3, 3, 1, 'C', 0, 0, 'P', 0, 'P', 7, NULL, 7, 1, NULL),
       (2001, 200, 1, 1, 1, 'C', 0, 0, 'P', 0, 'P', 0, NULL, 7, 1, NULL),
       (2002, 200, 4, 2, 1, 'C', 0, 0, 'P', 0, 'P', 0, NULL, 7, 1, NULL);
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario,
        tipo_imposto, valor_imposto, percentual_icms, valor_icms_st, valor_desconto, valor_acrescimo, valor_total, marca, vencedor)
VALUES (1001, 10, 'KG', 10, 10, 12.345, 'P', 10, 18, 0, 0, 0, 158.02, 'UNIAO', 1),
       (1001, 20, 'UN', 3, 3, 7.5, 'V', 2.25, 0, 1.20, 0.50, 0, 25.45, 'CISNE', 1),
       (1001, 30, 'KG', 10, 10, 5, 'P', 0, 0, 0, 0, 0, 50, NULL, 0),
       (1002, 10, 'KG', 10, 10, 20, 'P', 0, 0, 0, 0, 0, 200, NULL, 0),
       (1002, 30, 'KG', 8, 10, 4.2, 'P', 5, 12, 2.00, 1.00, 0.50, 50.64, 'DONA BENTA', 1),
       (1003, 10, 'KG', 10, 10, 30, 'P', 0, 0, 0, 0, 0, 300, NULL, 0),
       (1003, 30, 'KG', 10, 10, 6, 'P', 0, 0, 0, 0, 0, 60, NULL, 0),
       (2001, 10, 'KG', 5, 5, 10, 'P', 0, 0, 0, 0, 0, 50, NULL, 0),
       (2002, 10, 'KG', 5, 5, 11, 'P', 0, 0, 0, 0, 0, 55, NULL, 0);
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, aprovado, ano_processo, numero_processo)
VALUES (2026, 1, 1, '2026-01-15', 10, 10, 'S', 2026, 1), (2026, 2, 1, '2026-01-15', 20, 3, 'S', 2026, 1),
       (2026, 3, 1, '2026-01-15', 30, 8, 'S', 2026, 1), (2026, 4, 1, '2026-01-15', 10, 5, 'S', 2026, 2);

-- What the buyer reads for a refusal, after its key: the raw message as the client receives it
-- turned into the user text by kolmo.pkg_erro__mensagem_erro. NULL when the call is not refused.
CREATE FUNCTION pg_temp.recusa(p_sql text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  v_estado text; v_texto text; v_chave text; v_dica text;
BEGIN
  EXECUTE p_sql;
  RETURN NULL;
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_texto = MESSAGE_TEXT,
                          v_chave = PG_EXCEPTION_DETAIL, v_dica = PG_EXCEPTION_HINT;
  RETURN v_chave || ' | ' || kolmo.pkg_erro__mensagem_erro(
    v_estado || ': ' || v_texto || COALESCE(E'\nDETAIL: ' || NULLIF(v_chave, ''), '')
                                || COALESCE(E'\nHINT: ' || NULLIF(v_dica, ''), ''));
END $$;
-- Everything the closing writes, as one comparable text per table.
CREATE FUNCTION pg_temp.retrato() RETURNS text LANGUAGE sql AS $$
  SELECT concat_ws(' # ',
    (SELECT string_agg(o::text, ';' ORDER BY o.numero_ordem_compra) FROM kolmo_mat.ordem_compra o),
    (SELECT string_agg(i::text, ';' ORDER BY i.id_item_compra) FROM kolmo_mat.item_compra i),
    (SELECT string_agg(p::text, ';' ORDER BY p.codigo_fornecedor, p.codigo_forma_pagamento) FROM kolmo_mat.pagamento_compra p),
    (SELECT string_agg(s.numero_solicitacao || ':' || COALESCE(s.id_item_compra::text, '-'), ';' ORDER BY s.numero_solicitacao)
       FROM kolmo_mat.solicitacao_compra s),
    (SELECT string_agg(p.situacao, ';' ORDER BY p.numero_processo) FROM kolmo_mat.processo_compra p))
$$;

-- ---------------------------------------------------------------------------------------------
-- Payment conditions: shares are exact decimals compared at two decimals.
SELECT lives_ok($$CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(2)$$,
                'condition: installments of 39.7 + 28.57 + 31.73 add up to 100 and are accepted');
SELECT lives_ok($$CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(1)$$,
                'condition: installments of 33.33 + 33.33 + 33.34 are accepted');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(4)$$),
          'CONDICAO_PERCENTUAL_INCOMPLETO | Soma do percentual das parcelas não atingiu 100%',
          'condition: installments of 50 + 49.99 are refused as not reaching 100');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(5)$$),
          'CONDICAO_PERCENTUAL_EXCEDIDO | Soma do percentual não deve ultrapassar 100%',
          'condition: installments of 60 + 41 are refused as passing 100');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(3)$$),
          'CONDICAO_SEM_PARCELAS | Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!',
          'condition: a condition without installments is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(6)$$),
          'CONDICAO_FORMA_PAGAMENTO_REPETIDA | A Condição de Pagamento (BOLETO REPETIDO) repete a mesma Forma de Pagamento em mais de uma parcela. Por favor, verifique!',
          'condition: a payment form in two installments is refused with the condition''s name');

-- ---------------------------------------------------------------------------------------------
-- Generation: refusals, in the order the buyer meets them; none of them writes anything.
CREATE TEMP TABLE antes AS SELECT pg_temp.retrato() AS r;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 999)$$),
          'PROCESSO_INEXISTENTE | Processo de compra 2026/999 não encontrado.',
          'generation: an unknown process is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'VENCEDOR_NAO_APURADO | Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'generation: a process without winners is refused');
UPDATE kolmo_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = 2002;
UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra = 200;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'PARTICIPANTES_EM_ABERTO | Os participantes (ALFA COMERCIO LTDA; DELTA INSUMOS) ainda não encerraram a cotação !',
          'generation: open participants are refused, named in upper case in position order');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = 200;
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = NULL WHERE id_cotacao_compra_fornecedor = 2002;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'CONDICAO_PAGAMENTO_NAO_INFORMADA | O fornecedor DELTA INSUMOS não possui Condição de Pagamento informada na cotação. Por favor, verifique!',
          'generation: a winner without payment condition is refused with its name');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 3 WHERE id_cotacao_compra_fornecedor = 2002;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'CONDICAO_SEM_PARCELAS | Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!',
          'generation: a winner whose condition has no installments is refused');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 4 WHERE id_cotacao_compra_fornecedor = 2002;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'CONDICAO_PERCENTUAL_INCOMPLETO | Soma do percentual das parcelas não atingiu 100%',
          'generation: a winner whose shares are 50 + 49.99 is refused');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 5 WHERE id_cotacao_compra_fornecedor = 2002;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'CONDICAO_PERCENTUAL_EXCEDIDO | Soma do percentual não deve ultrapassar 100%',
          'generation: a winner whose shares are 60 + 41 is refused');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 6 WHERE id_cotacao_compra_fornecedor = 2002;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 2)$$),
          'CONDICAO_FORMA_PAGAMENTO_REPETIDA | A Condição de Pagamento (BOLETO REPETIDO) repete a mesma Forma de Pagamento em mais de uma parcela. Por favor, verifique!',
          'generation: a winner whose condition repeats a payment form is refused');
SELECT is(pg_temp.retrato(), (SELECT r FROM antes), 'generation: a refusal writes nothing');

-- ---------------------------------------------------------------------------------------------
-- Generation of process 2026/1. Hand-computed:
-- Order 2026/501, Alfa: sugar 10 x 12.345 = 123.45 (IPI 10 % 12.35, ICMS 18 % 22.22); salt
--   3 x 7.50 - 0.50 item discount = 22.00 (IPI typed as 2.25 = 10 %, ST 1.20). Subtotal 145.45,
--   IPI 14.60, ICMS 22.22, ST 1.20, freight ('F') 35.51, discount 5 % = 7.27 -> total 211.71.
--   Delivery in 4 days: 06/02 (Fri). Installments 33.33/33.33/33.34 %: 06/02 70.56; +10 days
--   16/02 Carnaval -> 18/02 70.56; +15 days 21/02 Sat -> 23/02 the rest, 70.59.
-- Order 2026/502, Beta (dollars, freight 'C' so none): flour 8 of the 10 offered x 4.20 = 33.60
--   less 8/10 of the item discount 1.00 plus 8/10 of the addition 0.50 = 33.20 (IPI 5 % 1.68,
--   ICMS 12 % 4.03, ST 8/10 of 2.00 = 1.60). Discount 10.00 and addition 4.00 of the whole
--   quotation (250.64) go by the share won, 8/10 x 50.64 = 40.512: 1.62 and 0.65.
--   Total 33.20 + 1.68 + 4.03 + 1.60 - 1.62 + 0.65 = 39.54. Delivery at once: 02/02.
--   Installments 28.57/31.73/39.7 %: +10 days 12/02 11.30; +15 days 17/02 Carnaval -> 18/02
--   12.55; fixed 10/03 the rest, 15.69.
CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 1);

SELECT results_eq(
  $$SELECT ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, codigo_empresa, codigo_indice,
           sequencial_local_entrega, id_condicao_pagamento_compra, tipo_frete::text, data_emissao, prazo_entrega,
           previsao_entrega, observacao::text, aprovado::text, enviada
      FROM kolmo_mat.ordem_compra WHERE ano_processo = 2026 AND numero_processo = 1 ORDER BY numero_ordem_compra$$,
  $$VALUES (2026::numeric, 501::numeric, 1::numeric, 1::numeric, 1::numeric, 1::numeric, 1::numeric, 'F',
            '2026-02-02'::timestamp, 4::numeric, '2026-02-06'::timestamp, 'ENTREGAR NA DOCA 2', NULL::text, 0::numeric),
           (2026, 502, 2, 1, 2, 2, 2, 'C', '2026-02-02', 0, '2026-02-02', NULL, NULL, 0)$$,
  'generation: one order per winning supplier in position order, numbered from the sequence, issued on the server date, with the participant''s currency, freight type, term, delivery place (else the process''s), condition and notes');
SELECT results_eq(
  $$SELECT numero_ordem_compra, codigo_material, codigo_unidade_medida::text, quantidade, valor_unitario, valor_total,
           round(percentual_ipi, 6), round(percentual_icms, 6), valor_icms_st, marca::text, aprovado
      FROM kolmo_mat.item_compra ORDER BY numero_ordem_compra, codigo_material$$,
  $$VALUES (501::numeric, 10::numeric, 'KG', 10::numeric, 12.345::numeric, 123.45::numeric, 10::numeric, 18::numeric, 0::numeric, 'UNIAO', 1::numeric),
           (501, 20, 'UN', 3, 7.5, 22.00, 10, 0, 1.20, 'CISNE', 1),
           (502, 30, 'KG', 8, 4.2, 33.20, 5, 12, 1.60, 'DONA BENTA', 1)$$,
  'generation: one item per winning row with the winner''s quantity, its total rounded to cents net of its own discount and addition, taxes typed as amounts turned into percentages');
SELECT results_eq(
  $$SELECT numero_ordem_compra, frete, ipi, desconto, valor_descontos, acrescimos, valor_acrescimos, valor_total
      FROM kolmo_mat.ordem_compra ORDER BY numero_ordem_compra$$,
  $$VALUES (501::numeric, 35.51::numeric, 14.60::numeric, 5::numeric, 7.27::numeric, 0::numeric, 0::numeric, 211.71::numeric),
           (502, 0, 1.68, 4.88, 1.62, 1.96, 0.65, 39.54)$$,
  'generation: freight only for freight type F; IPI; a percentage discount on the subtotal, amounts by the share won; totals to the cent');
SELECT results_eq(
  $$SELECT codigo_fornecedor, codigo_forma_pagamento, data_vencimento, valor_parcela
      FROM kolmo_mat.pagamento_compra WHERE ano_processo = 2026 AND numero_processo = 1
     ORDER BY codigo_fornecedor, data_vencimento$$,
  $$VALUES (1::numeric, 1::numeric, '2026-02-06'::timestamp, 70.56::numeric), (1, 2, '2026-02-18', 70.56), (1, 3, '2026-02-23', 70.59),
           (2, 2, '2026-02-12', 11.30), (2, 3, '2026-02-18', 12.55), (2, 4, '2026-03-10', 15.69)$$,
  'generation: one installment per condition item, due after delivery by the payment form''s days moved past weekends and holidays or on the fixed date, each rounded and the last taking the rest');
SELECT is((SELECT count(*) FROM kolmo_mat.ordem_compra o
            WHERE o.valor_total <> (SELECT sum(p.valor_parcela) FROM kolmo_mat.pagamento_compra p
                                     WHERE (p.ano_processo, p.numero_processo, p.codigo_fornecedor)
                                         = (o.ano_processo, o.numero_processo, o.codigo_fornecedor))),
          0::bigint, 'generation: the installments of every order add up to its total exactly');
SELECT results_eq(
  $$SELECT s.numero_solicitacao, i.numero_ordem_compra, i.codigo_material
      FROM kolmo_mat.solicitacao_compra s LEFT JOIN kolmo_mat.item_compra i USING (id_item_compra)
     ORDER BY s.numero_solicitacao$$,
  $$VALUES (1::numeric, 501::numeric, 10::numeric), (2, 501, 20), (3, 502, 30), (4, NULL, NULL)$$,
  'generation: every request of the process points at the item of its material; other processes'' requests are untouched');
SELECT is(kolmo_mat.pkg_cotacao_compra__concatena_ordem_compra(2026, 1), '2026/501; 2026/502',
          'generation: the process shows both orders');
SELECT is(ARRAY[kolmo_mat.pkg_cotacao_compra__descricao_condicao_pagamento(2026, 501),
                kolmo_mat.pkg_cotacao_compra__descricao_condicao_pagamento(2026, 502)],
          ARRAY['ENTREGA/10/15 DIAS', 'DATA FIXA/10/15 DIAS']::varchar[],
          'generation: each order is paid by its own supplier''s condition, not another participant''s');
SELECT is((SELECT situacao::text FROM kolmo_mat.processo_compra WHERE numero_processo = 1), 'D',
          'generation: the process stays pending until it is released');

SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 1)$$),
          'COMPRA_FECHADA | Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'generation: closing a process that has orders is refused');

-- ---------------------------------------------------------------------------------------------
-- Release for approval.
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__liberar_ordem_compra(2026, 2)$$),
          'ORDEM_COMPRA_INEXISTENTE | Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'release: a process without orders is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__liberar_ordem_compra(2026, 999)$$),
          'PROCESSO_INEXISTENTE | Processo de compra 2026/999 não encontrado.',
          'release: an unknown process is refused');
CALL kolmo_mat.pkg_cotacao_compra__liberar_ordem_compra(2026, 1);
SELECT is((SELECT situacao::text FROM kolmo_mat.processo_compra WHERE numero_processo = 1), 'E',
          'release: the process becomes E ("Liberado Aprovação")');

-- ---------------------------------------------------------------------------------------------
-- Changed terms. The buyer had moved Beta's first installment by a day; Alfa's term becomes 5
-- days (delivery Saturday 07/02).
UPDATE kolmo_mat.pagamento_compra SET data_vencimento = '2026-02-13'
 WHERE codigo_fornecedor = 2 AND codigo_forma_pagamento = 2;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__alterar_ordem_compra(2026, 2)$$),
          'ORDEM_COMPRA_INEXISTENTE | Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'change of terms: a process without orders is refused');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET prazo_entrega = 5, id_condicao_pagamento_compra = 5
 WHERE id_cotacao_compra_fornecedor = 1001;
DROP TABLE antes;
CREATE TEMP TABLE antes AS SELECT pg_temp.retrato() AS r;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__alterar_ordem_compra(2026, 1)$$),
          'CONDICAO_PERCENTUAL_EXCEDIDO | Soma do percentual não deve ultrapassar 100%',
          'change of terms: a new condition whose shares pass 100 is refused');
SELECT is(pg_temp.retrato(), (SELECT r FROM antes), 'change of terms: a refusal changes nothing');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 1 WHERE id_cotacao_compra_fornecedor = 1001;
CALL kolmo_mat.pkg_cotacao_compra__alterar_ordem_compra(2026, 1);
SELECT results_eq(
  $$SELECT numero_ordem_compra, prazo_entrega, previsao_entrega, valor_total FROM kolmo_mat.ordem_compra ORDER BY 1$$,
  $$VALUES (501::numeric, 5::numeric, '2026-02-07'::timestamp, 211.71::numeric), (502, 0, '2026-02-02', 39.54)$$,
  'change of terms: the changed order takes the new term and expected delivery; totals stay');
SELECT results_eq(
  $$SELECT codigo_fornecedor, codigo_forma_pagamento, data_vencimento, valor_parcela
      FROM kolmo_mat.pagamento_compra ORDER BY codigo_fornecedor, data_vencimento$$,
  $$VALUES (1::numeric, 1::numeric, '2026-02-09'::timestamp, 70.56::numeric), (1, 2, '2026-02-18', 70.56), (1, 3, '2026-02-23', 70.59),
           (2, 2, '2026-02-13', 11.30), (2, 3, '2026-02-18', 12.55), (2, 4, '2026-03-10', 15.69)$$,
  'change of terms: the changed order''s installments are due again from the new delivery, the unchanged order keeps the buyer''s dates');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET id_condicao_pagamento_compra = 7 WHERE id_cotacao_compra_fornecedor = 1002;
CALL kolmo_mat.pkg_cotacao_compra__alterar_ordem_compra(2026, 1);
SELECT results_eq(
  $$SELECT o.id_condicao_pagamento_compra, p.codigo_forma_pagamento, p.data_vencimento, p.valor_parcela
      FROM kolmo_mat.pagamento_compra p JOIN kolmo_mat.ordem_compra o USING (ano_processo, numero_processo, codigo_fornecedor)
     WHERE p.codigo_fornecedor = 2 ORDER BY p.data_vencimento$$,
  $$VALUES (7::numeric, 2::numeric, '2026-02-12'::timestamp, 19.77::numeric), (7, 3, '2026-02-18', 19.77)$$,
  'change of terms: a new condition replaces the order''s installments (50 % of 39.54 each)');
SELECT is(kolmo_mat.pkg_cotacao_compra__descricao_condicao_pagamento(2026, 502), '50/50'::varchar,
          'change of terms: the order shows its supplier''s new condition');

-- ---------------------------------------------------------------------------------------------
-- Undoing the closing.
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 2)$$),
          'ORDEM_COMPRA_INEXISTENTE | Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'undo: a process without orders is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 999)$$),
          'PROCESSO_INEXISTENTE | Processo de compra 2026/999 não encontrado.',
          'undo: an unknown process is refused');
UPDATE kolmo_mat.ordem_compra SET aprovado = 'S', data_aprovado = '2026-02-03' WHERE numero_ordem_compra = 502;
INSERT INTO kolmo_mat.aprovacao_ordem_compra (sequencial_ordem_compra, usuario, data)
SELECT sequencial_ordem_compra, 'APROVADOR', '2026-02-03' FROM kolmo_mat.ordem_compra WHERE numero_ordem_compra = 502;
DROP TABLE antes;
CREATE TEMP TABLE antes AS SELECT pg_temp.retrato() AS r;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 1)$$),
          'ORDEM_COMPRA_EM_ANDAMENTO | Não é possível desfazer o fechamento: as Ordens de Compra (2026/502) já foram aprovadas, enviadas, baixadas ou recebidas.',
          'undo: refused when an order is approved, naming it');
SELECT is(pg_temp.retrato(), (SELECT r FROM antes), 'undo: a refused undo removes nothing (orders, items, installments, request links, situation)');
SELECT is((SELECT count(*) FROM kolmo_mat.aprovacao_ordem_compra), 1::bigint, 'undo: a refused undo keeps the approval');

UPDATE kolmo_mat.ordem_compra SET aprovado = NULL WHERE numero_ordem_compra = 502;
UPDATE kolmo_mat.ordem_compra SET enviada = 1, data_envio = '2026-02-04' WHERE numero_ordem_compra = 501;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 1)$$),
          'ORDEM_COMPRA_EM_ANDAMENTO | Não é possível desfazer o fechamento: as Ordens de Compra (2026/501) já foram aprovadas, enviadas, baixadas ou recebidas.',
          'undo: refused when an order was sent');
UPDATE kolmo_mat.ordem_compra SET enviada = 0, data_envio = NULL, data_baixa = '2026-02-05' WHERE numero_ordem_compra = 501;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 1)$$),
          'ORDEM_COMPRA_EM_ANDAMENTO | Não é possível desfazer o fechamento: as Ordens de Compra (2026/501) já foram aprovadas, enviadas, baixadas ou recebidas.',
          'undo: refused when an order was written off');
UPDATE kolmo_mat.ordem_compra SET data_baixa = NULL WHERE numero_ordem_compra = 501;
INSERT INTO kolmo_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, data_entrega) VALUES (2026, 502, '2026-02-05');
UPDATE kolmo_mat.item_compra SET quantidade_recebida = 1 WHERE numero_ordem_compra = 501 AND codigo_material = 20;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 1)$$),
          'ORDEM_COMPRA_EM_ANDAMENTO | Não é possível desfazer o fechamento: as Ordens de Compra (2026/501; 2026/502) já foram aprovadas, enviadas, baixadas ou recebidas.',
          'undo: refused when orders received goods, all of them named');
DELETE FROM kolmo_mat.ordem_compra_entregue;
UPDATE kolmo_mat.item_compra SET quantidade_recebida = 0;

-- Refused in the approval: the buyer may undo and close again.
UPDATE kolmo_mat.ordem_compra SET aprovado = 'N';
CALL kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(2026, 1);
SELECT is((SELECT count(*) FROM kolmo_mat.ordem_compra) + (SELECT count(*) FROM kolmo_mat.item_compra)
            + (SELECT count(*) FROM kolmo_mat.pagamento_compra) + (SELECT count(*) FROM kolmo_mat.aprovacao_ordem_compra),
          0::bigint, 'undo: orders, items, installments and approvals are removed');
SELECT is((SELECT count(*) FROM kolmo_mat.solicitacao_compra WHERE id_item_compra IS NOT NULL), 0::bigint,
          'undo: no request points at a purchase item any more');
SELECT is((SELECT situacao::text FROM kolmo_mat.processo_compra WHERE numero_processo = 1), 'D',
          'undo: the process is back in situation D');
SELECT is((SELECT array_agg(cm.id_cotacao_compra_fornecedor || ':' || cm.codigo_material ORDER BY 1, 2)
             FROM kolmo_mat.cotacao_compra_material cm
            WHERE cm.vencedor = 1 AND cm.id_cotacao_compra_fornecedor IN (1001, 1002, 1003)),
          ARRAY['1001:10', '1001:20', '1002:30'],
          'undo: the winners are kept');

-- Closed again: the new orders take the participants' present terms.
CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 1);
SELECT results_eq(
  $$SELECT numero_ordem_compra, codigo_fornecedor, previsao_entrega, valor_total FROM kolmo_mat.ordem_compra ORDER BY 1$$,
  $$VALUES (503::numeric, 1::numeric, '2026-02-07'::timestamp, 211.71::numeric), (504, 2, '2026-02-02', 39.54)$$,
  'undo: the purchase can be closed again at once, with new order numbers');
SELECT is((SELECT count(*) FROM kolmo_mat.solicitacao_compra WHERE id_item_compra IS NOT NULL), 3::bigint,
          'undo: closing again links the requests again');

-- ---------------------------------------------------------------------------------------------
-- Two winners of one material: process 2026/3 buys 100 kg of sugar asked in two requests, 60 kg
-- (2026/5) and 40 kg (2026/6); Alfa (position 1) wins 60 kg, Beta (position 2) 40 kg. Each
-- request points at the order whose quantity covers it, in request order.
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa, sequencial_local_entrega)
VALUES (2026, 3, '2026-01-20', 1, 1);
INSERT INTO kolmo_mat.cotacao_compra VALUES (300, 2026, 3);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor
       (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, tipo_frete, valor_frete,
        desconto, tipo_desconto, acrescimo, tipo_acrescimo, prazo_entrega, sequencial_local_entrega,
        id_condicao_pagamento_compra, encerrada, observacao)
VALUES (3001, 300, 1, 1, 1, 'C', 0, 0, 'P', 0, 'P', 0, NULL, 7, 1, NULL),
       (3002, 300, 2, 2, 1, 'C', 0, 0, 'P', 0, 'P', 0, NULL, 7, 1, NULL);
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_unitario,
        tipo_imposto, valor_imposto, percentual_icms, valor_icms_st, valor_desconto, valor_acrescimo, valor_total, marca, vencedor)
VALUES (3001, 10, 'KG', 60, 100, 10, 'P', 0, 0, 0, 0, 0, 1000, NULL, 1),
       (3002, 10, 'KG', 40, 100, 11, 'P', 0, 0, 0, 0, 0, 1100, NULL, 1);
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, aprovado, ano_processo, numero_processo)
VALUES (2026, 5, 1, '2026-01-15', 10, 60, 'S', 2026, 3), (2026, 6, 1, '2026-01-16', 10, 40, 'S', 2026, 3);
CALL kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(2026, 3);
SELECT results_eq(
  $$SELECT s.numero_solicitacao, o.codigo_fornecedor, i.quantidade
      FROM kolmo_mat.solicitacao_compra s
      JOIN kolmo_mat.item_compra i USING (id_item_compra)
      JOIN kolmo_mat.ordem_compra o ON o.ano_ordem_compra = i.ano_ordem_compra AND o.numero_ordem_compra = i.numero_ordem_compra
     WHERE s.numero_processo = 3
     ORDER BY s.numero_solicitacao$$,
  $$VALUES (5::numeric, 1::numeric, 60::numeric), (6, 2, 40)$$,
  'generation: with two winners of one material (60/40) the first request points at the first order, the second at the other');

-- ---------------------------------------------------------------------------------------------
-- Error texts, as the buyer reads them from the raw message.
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: x\nDETAIL: ORDEM_COMPRA_EM_ANDAMENTO\nHINT: 2026/7; 2026/8'),
          'Não é possível desfazer o fechamento: as Ordens de Compra (2026/7; 2026/8) já foram aprovadas, enviadas, baixadas ou recebidas.',
          'error text: the orders in the hint are put into the undo refusal');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: x\nDETAIL: CONDICAO_PERCENTUAL_INCOMPLETO'),
          'Soma do percentual das parcelas não atingiu 100%',
          'error text: the key, not the raw text, gives the message');

-- The process stays locked by the transaction that closed it.
SELECT ok((SELECT bool_or(r.modes @> ARRAY['For Update']::text[]
                           AND (pg_current_xact_id()::text::bigint % 4294967296)::text::xid = ANY (r.xids))
              FROM pgrowlocks('kolmo_mat.processo_compra') r
             WHERE r.locked_row = (SELECT ctid FROM kolmo_mat.processo_compra WHERE ano_processo = 2026 AND numero_processo = 1)),
          'generation: the process stays locked by the transaction that closed it');

SELECT * FROM finish();
ROLLBACK;
