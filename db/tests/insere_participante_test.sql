-- A supplier added to a quotation: its position, the terms it brings and its item rows.
BEGIN;
SELECT plan(16);

SELECT kolmo.congela_relogio('2026-12-10 10:30:00');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 5) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, id_entidade)
VALUES (1, 'Alfa Ltda', 'Alfa', 1), (2, 'Beta Ltda', NULL, 2), (3, 'Gama Ltda', NULL, 3), (4, 'Delta Ltda', NULL, 4),
       (5, 'Epsilon Ltda', NULL, 5);
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
VALUES (10, 'ACUCAR CRISTAL', 'UN', 1, 1), (20, 'SAL REFINADO', 'UN', 1, 1);
INSERT INTO kolmo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
INSERT INTO kolmo_mat.local_entrega (sequencial_local_entrega, descricao_local) VALUES (1, 'MATRIZ'), (2, 'FILIAL');
INSERT INTO kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao) VALUES (1, '30 DIAS'), (2, '30/60 DIAS');
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
VALUES (2026, 1, '2026-12-01', 1), (2026, 2, '2026-11-01', 1), (2026, 3, '2026-10-01', 1);
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (100, 2026, 1), (200, 2026, 2), (300, 2026, 3);
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material, quantidade,
                                          codigo_unidade_medida, aprovado, ano_processo, numero_processo)
VALUES (2026, 1, 1, '2026-11-30', 10, 12, 'UN', 'S', 2026, 1), (2026, 2, 1, '2026-11-30', 20, 5, 'UN', 'S', 2026, 1);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem)
VALUES (1001, 100, 1, 1);
CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(100, 'F', 1001);
-- Supplier 2 has two proposals still valid and an expired one; supplier 3 one valid proposal.
INSERT INTO kolmo_mat.cotacao_compra_fornecedor
       (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, desconto, tipo_desconto,
        tipo_frete, valor_frete, prazo_entrega, sequencial_local_entrega, id_condicao_pagamento_compra, data_validade, acrescimo)
VALUES (2001, 200, 2, 1, 2, 5, 'V', 'F', 30, 7, 2, 1, '2026-12-31', 9),
       (2002, 200, 3, 2, 2, 3, 'P', 'F', 40, 4, 2, 1, '2026-12-31', 0),
       (3001, 300, 2, 1, 1, 1, 'P', 'C', 0, 3, 1, 2, '2026-12-20', 0),
       (3002, 300, 4, 2, 2, 8, 'V', 'F', 50, 2, 1, 2, '2026-12-09', 0);
INSERT INTO kolmo_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)
VALUES (2001, 1), (2001, 2), (3001, 2), (3002, 1);
-- Supplier 3's contracts: the earliest to expire of the valid ones with an item for material 10.
INSERT INTO kolmo_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_validade, tipo_frete,
                                           prazo_entrega, id_condicao_pagamento_compra, sequencial_local_entrega)
VALUES (1, 3, 1, '2027-01-31', 'R', 9, 2, 1), (2, 3, 1, '2027-03-31', 'C', 1, 1, 2), (3, 3, 1, '2026-12-09', 'C', 2, 1, 2),
       (4, 3, 1, '2027-01-15', 'C', 5, 1, 2), (5, 5, 1, '2027-02-28', 'C', 6, 1, 1);
INSERT INTO kolmo_mat.contrato_fornecedor_item (id_contrato_fornecedor_item, id_contrato_fornecedor, codigo_material, valor_unitario,
                                                valor_imposto)
VALUES (11, 1, 10, 2.5, 1.5), (21, 2, 10, 1, 0), (31, 3, 10, 0.5, 0), (41, 4, 20, 0.7, 0), (51, 5, 20, 1.237, 2.5);

\ir chave_recusa.psql

CREATE FUNCTION pg_temp.participante(p_fornecedor numeric) RETURNS text LANGUAGE sql AS $$
  SELECT format('%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s', ordem, codigo_moeda, desconto, tipo_desconto, tipo_frete, valor_frete,
                acrescimo, prazo_entrega, sequencial_local_entrega, id_condicao_pagamento_compra, data_validade)
    FROM kolmo_mat.cotacao_compra_fornecedor
   WHERE id_cotacao_compra = 100 AND codigo_fornecedor = p_fornecedor
$$;

CREATE FUNCTION pg_temp.itens(p_fornecedor numeric) RETURNS text LANGUAGE sql AS $$
  SELECT string_agg(format('%s|%s|%s|%s|%s|%s|%s', cm.codigo_material, cm.quantidade::float8, cm.valor_unitario::float8,
                           cm.valor_total::float8, cm.valor_imposto::float8, cm.prazo_entrega, cm.id_contrato_fornecedor_item),
                    '; ' ORDER BY cm.codigo_material)
    FROM kolmo_mat.cotacao_compra_material cm
    JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
   WHERE cf.id_cotacao_compra = 100 AND cf.codigo_fornecedor = p_fornecedor
$$;

SELECT is((SELECT posicao FROM kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(100, 2, 10)), 2::numeric,
          'the new participant takes the position after the last');
SELECT is(pg_temp.participante(2), '2|2|5|V|F|30|0|7|2|1|2026-12-31 00:00:00',
          'it brings the terms of its proposal valid longest, not the addition');
SELECT is((SELECT string_agg(fp.id_condicao_pagamento_compra::text, ',' ORDER BY fp.id_condicao_pagamento_compra)
             FROM kolmo_mat.cotacao_compra_forma_pagar fp
             JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
            WHERE cf.id_cotacao_compra = 100 AND cf.codigo_fornecedor = 2),
          '1,2', 'and that proposal''s payment conditions, in rows of its own');
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_forma_pagar WHERE id_cotacao_compra_fornecedor = 2001), 2::bigint,
          'the proposal keeps its own payment conditions');
SELECT is(pg_temp.itens(2), '10|12|0|0|0||; 20|5|0|0|0||', 'an item row per material of the process, without prices');

SELECT is((SELECT posicao FROM kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(100, 3, 10)), 3::numeric,
          'a supplier with a contract comes next');
SELECT is(pg_temp.participante(3), '3|2|3|P|R|0|0|9|1|2|2027-01-31 00:00:00',
          'the contract valid with an item for the material gives freight, terms, place and validity; no freight amount when the supplier pays none');
SELECT is(pg_temp.itens(3), '10|12|2.5|30.45|1.5|9|11; 20|5|0|0|0||',
          'the item of the material takes the contract''s price, tax and term; its total includes the tax (12 x 2.5 + 1.5%)');

SELECT is((SELECT posicao FROM kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(100, 4, 10)), 4::numeric,
          'a supplier whose proposal expired comes last');
SELECT is(pg_temp.participante(4), '4|1|0|P|C|0|0|0|||', 'it starts from the defaults');

-- 5 x 1.237 = 6.185; tax 2.5% of it = 0.154625; total 6.339625.
SELECT is((SELECT posicao FROM kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(100, 5, 20)), 5::numeric,
          'a supplier with a contract for the other material');
SELECT is(pg_temp.itens(5), '10|12|0|0|0||; 20|5|1.237|6.34|2.5|6|51',
          'a contract item''s total is quantity x price plus the tax percentage of it, rounded to cents');

SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(100, 2, 10)$$),
          'FORNECEDOR_JA_PARTICIPA', 'a supplier cannot take part twice');
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(999, 2, 10)$$),
          'COTACAO_INEXISTENTE', 'a quotation that does not exist is refused');
UPDATE kolmo_mat.cotacao_compra_material SET vencedor = 1 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 10;
SELECT is(pg_temp.chave($$SELECT kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(100, 2, 10)$$),
          'VENCEDOR_JA_APURADO', 'no participant joins once the winners are determined');
SELECT is((SELECT string_agg(ordem::text, ',' ORDER BY ordem) FROM kolmo_mat.cotacao_compra_fornecedor WHERE id_cotacao_compra = 100),
          '1,2,3,4,5', 'refusals write nothing: positions stay 1..N');

SELECT * FROM finish();
ROLLBACK;
