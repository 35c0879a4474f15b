-- Quotation records: item generation, purchase units, positions, the item log and the history.
BEGIN;
SELECT plan(27);

-- One company, three suppliers, materials 10 and 20 (20 also sold in boxes of 12), one process
-- whose requests ask for 30 + 20 of material 10 and 24 of material 20.
INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome)
  SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 3) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
  SELECT n, 'FORNECEDOR ' || n, n FROM generate_series(1, 3) n;
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE'), ('CX', 'CAIXA');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
  VALUES (10, 'ACUCAR CRISTAL', 'UN', 1, 1), (20, 'COPO DESCARTAVEL', 'UN', 1, 1), (30, 'SAL REFINADO', 'UN', 1, 1);
INSERT INTO kolmo_mat.conversao_unidade VALUES (20, 'CX', 12, 0);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (2026, 1, '2026-12-01', 1), (2026, 2, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (100, 2026, 1), (200, 2026, 2);
INSERT INTO kolmo_mat.solicitacao_compra
       (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade,
        codigo_unidade_medida, aprovado, ano_processo, numero_processo, observacao)
VALUES (2026, 1, 1, '2026-11-20', 10, 30, 'UN', 'S', 2026, 1, 'Entregar pela manhã'),
       (2026, 2, 1, '2026-11-21', 10, 20, 'UN', 'S', 2026, 1, '   '),
       (2026, 3, 1, '2026-11-21', 20, 24, 'UN', 'S', 2026, 1, NULL),
       (2026, 4, 1, '2026-11-22', 10, 5, 'UN', 'S', 2026, 2, 'Outro processo');
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem)
VALUES (1001, 100, 1, 1), (1002, 100, 2, 2), (2001, 200, 1, 1);

-- A new participant gets one item row per material of the process.
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 1001);
SELECT results_eq(
  $$SELECT codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_total, vencedor
      FROM kolmo_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = 1001 ORDER BY 1$$,
  $$VALUES (10::numeric, 'UN'::varchar, 50::numeric, 50::numeric, 0::numeric, 0::numeric),
           (20, 'UN', 24, 24, 0, 0)$$,
  'a new participant is asked for every material of the process, without prices');
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 1001);
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = 1001), 2::bigint,
          'generating again adds nothing');

-- Once the quotation buys material 20 in boxes, a later participant is asked for boxes.
UPDATE kolmo_mat.cotacao_compra_material SET codigo_unidade_medida = 'CX', quantidade = 2, quantidade_compra = 2
 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 20;
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 1002);
SELECT results_eq(
  $$SELECT codigo_material, codigo_unidade_medida, quantidade FROM kolmo_mat.cotacao_compra_material
     WHERE id_cotacao_compra_fornecedor = 1002 ORDER BY 1$$,
  $$VALUES (10::numeric, 'UN'::varchar, 50::numeric), (20, 'CX', 2)$$,
  'a participant added later quotes in the purchase unit of the quotation');

-- A material linked later gets one item row per participant.
INSERT INTO kolmo_mat.solicitacao_compra
       (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade,
        codigo_unidade_medida, aprovado, ano_processo, numero_processo)
VALUES (2026, 5, 1, '2026-11-23', 30, 7, 'UN', 'S', 2026, 1);
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'M', 30);
SELECT results_eq(
  $$SELECT cm.id_cotacao_compra_fornecedor, cm.quantidade FROM kolmo_mat.cotacao_compra_material cm
     WHERE cm.codigo_material = 30 ORDER BY 1$$,
  $$VALUES (1001::numeric, 7::numeric), (1002, 7)$$,
  'a new material is asked of every participant of its quotation only');

SELECT throws_ok($$CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'M', 999)$$,
                 'P0001', 'O material 999 não tem solicitação no processo de compra 2026/1.',
                 'a material without a request in the process is refused');
SELECT throws_ok($$CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 2001)$$,
                 'P0001', 'O participante 2001 não pertence à cotação de compra 100.',
                 'a participant of another quotation is refused');
SELECT throws_ok($$CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'X', 1001)$$,
                 'P0001', 'Tipo de geração de itens da cotação inválido: "X". Use F (participante) ou M (material).',
                 'an unknown kind is refused');

-- Conversion factors and purchase units.
SELECT is(kolmo_mat.f_fator_conversao_compra(20, 'CX'), 12::numeric, 'a box of material 20 holds 12 units');
SELECT is(kolmo_mat.f_fator_conversao_compra(20, 'UN'), 1::numeric, 'the base unit converts by 1');
SELECT is(kolmo_mat.f_fator_conversao_compra(10, 'CX'), 1::numeric, 'a unit without conversion converts by 1');
SELECT is(kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(100, 20, 'UN'), 'CX',
          'the purchase unit is the unit of the item rows');
SELECT is(kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(200, 20, 'UN'), 'UN',
          'without item rows it is the default unit');
UPDATE kolmo_mat.cotacao_compra_material SET codigo_unidade_medida = 'UN'
 WHERE id_cotacao_compra_fornecedor = 1002 AND codigo_material = 20;
SELECT is(kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(100, 20, 'PC'), 'CX',
          'participants disagreeing, the first position gives the unit');
UPDATE kolmo_mat.cotacao_compra_material SET codigo_unidade_medida = NULL
 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 20;
SELECT is(kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(100, 20, 'PC'), 'UN',
          'an item without a unit passes the choice to the next position');
UPDATE kolmo_mat.cotacao_compra_material SET codigo_unidade_medida = 'CX'
 WHERE id_cotacao_compra_fornecedor IN (1001, 1002) AND codigo_material = 20;

-- Every changed item value leaves one log row with the user; unchanged values leave none.
SELECT kolmo.congela_relogio('2026-12-02 09:30:00');
UPDATE kolmo_mat.cotacao_compra_material
   SET valor_unitario = 2.5, valor_total = 125, marca = 'UNIAO', quantidade = quantidade
 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 10;
SELECT results_eq(
  $$SELECT l.nome_campo, l.valor_anterior, l.valor_atual, l.usuario = upper(current_user), l.data_alteracao
      FROM kolmo_mat.cotacao_compra_material_log l
      JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
     WHERE cm.id_cotacao_compra_fornecedor = 1001 AND cm.codigo_material = 10
     ORDER BY 1$$,
  $$VALUES ('MARCA'::varchar, NULL::varchar, 'UNIAO'::varchar, true, '2026-12-02 09:30:00'::timestamp),
           ('VALOR_TOTAL', '0', '125', true, '2026-12-02 09:30:00'),
           ('VALOR_UNITARIO', '0', '2.5', true, '2026-12-02 09:30:00')$$,
  'each changed item value is logged with its old and new value and the user');
UPDATE kolmo_mat.cotacao_compra_material SET valor_unitario = 2.50, valor_total = 125
 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 10;
SELECT is((SELECT count(*)
             FROM kolmo_mat.cotacao_compra_material_log l
             JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
            WHERE cm.id_cotacao_compra_fornecedor = 1001 AND cm.codigo_material = 10), 3::bigint,
          'writing a row back with the same values logs nothing');

-- Terms changed after a participant closed its quotation are kept in the quotation's history.
INSERT INTO kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (1, '30 DIAS', 30);
INSERT INTO kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (7, '30 DIAS'), (8, '30/60 DIAS');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET prazo_entrega = 10, id_condicao_pagamento_compra = 7 WHERE id_cotacao_compra_fornecedor = 1001;
SELECT is((SELECT count(*) FROM kolmo_mat.hist_alt_cotacao_compra), 0::bigint, 'terms of an open quotation leave no history');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = 1001;
UPDATE kolmo_mat.cotacao_compra_fornecedor SET prazo_entrega = 15, id_condicao_pagamento_compra = 8, observacao = 'PRORROGADO'
 WHERE id_cotacao_compra_fornecedor = 1001;
SELECT results_eq(
  $$SELECT id_cotacao_compra, nome_campo, valor_anterior, valor_atual, usuario = upper(current_user)
      FROM kolmo_mat.hist_alt_cotacao_compra ORDER BY 2$$,
  $$VALUES (100::numeric, 'ID_CONDICAO_PAGAMENTO_COMPRA'::varchar, '7'::varchar, '8'::varchar, true),
           (100, 'PRAZO_ENTREGA', '10', '15', true)$$,
  'an extended delivery term and a new payment condition of a closed quotation are kept');

-- Removing participant 2 of 3 removes its items and payment conditions; positions close up.
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem)
VALUES (1003, 100, 3, 3);
INSERT INTO kolmo_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra) VALUES (1002, 7);
UPDATE kolmo_mat.cotacao_compra_material SET valor_unitario = 3 WHERE id_cotacao_compra_fornecedor = 1002;
DELETE FROM kolmo_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra_fornecedor = 1002;
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = 1002)
          + (SELECT count(*) FROM kolmo_mat.cotacao_compra_forma_pagar WHERE id_cotacao_compra_fornecedor = 1002),
          0::bigint, 'a removed participant takes its items and payment conditions with it');
CALL kolmo_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(100);
SELECT results_eq(
  $$SELECT id_cotacao_compra_fornecedor, ordem FROM kolmo_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = 100 ORDER BY 2$$,
  $$VALUES (1001::numeric, 1::numeric), (1003, 2)$$,
  'after removing position 2 of 3 the positions are 1 and 2, the former 3 now 2');
SELECT throws_ok($$INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem) VALUES (100, 2, 2)$$,
                 '23505', NULL, 'two participants never share a position');

-- The process's purchase orders as one text.
INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                                    codigo_empresa, codigo_fornecedor, data_emissao)
VALUES (2026, 12, 2026, 1, 1, 3, '2026-12-05'), (2026, 7, 2026, 1, 1, 1, '2026-12-05');
SELECT is(kolmo_mat.pkg_cotacao_compra__concatena_ordem_compra(2026, 1), '2026/7; 2026/12', 'orders in number order');
SELECT is(kolmo_mat.pkg_cotacao_compra__concatena_ordem_compra(2026, 2), NULL, 'a process without orders has none');

-- Request notes of a material, names as a supplier knows them.
SELECT is(kolmo_mat.pkg_solicitacao_compra__observacao(2026, 1, 10), 'Entregar pela manhã',
          'the notes of the material''s requests in the process, blank ones left out');
INSERT INTO kolmo_mat.material_fornecedor VALUES (10, 1, 'ACUCAR CRISTAL SACO 5KG');
SELECT is(kolmo_mat.nome_material(10, 1) || ' | ' || kolmo_mat.nome_material(10, 2),
          'ACUCAR CRISTAL SACO 5KG | ACUCAR CRISTAL', 'a supplier''s own name for the material, else the material''s');

-- Currency values on a date.
INSERT INTO kolmo_fin.indice_valor VALUES (2, '2026-11-28', 5.1), (2, '2026-11-30', 5.2);
SELECT results_eq(
  $$SELECT kolmo_fin.valor_indice(1, '2026-01-01'), kolmo_fin.valor_indice(2, '2026-11-29 18:00'),
           kolmo_fin.valor_indice(2, '2026-11-30 08:00'), kolmo_fin.valor_indice(2, '2026-12-25')$$,
  $$VALUES (1::numeric, 5.1::numeric, 5.2::numeric, 5.2::numeric)$$,
  'the national currency is worth 1; another takes its latest value up to that day');
SELECT throws_ok($$SELECT kolmo_fin.valor_indice(2, '2026-11-27')$$, 'P0001',
                 'Não há valor cadastrado para a moeda 2 até 27/11/2026.',
                 'a currency without a value up to the date is an error, not a silent zero');

SELECT * FROM finish();
ROLLBACK;
