-- Writing a material row of the quotation map: only what the screen read may be overwritten.
BEGIN;
SELECT plan(8);

\ir dois_fornecedores.psql
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (2026, 1, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (100, 2026, 1);
-- Participant 1: freight 50, discount 10 %, addition 20 $; participant 2 plain.
INSERT INTO kolmo_mat.cotacao_compra_fornecedor
       (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, valor_frete,
        desconto, tipo_desconto, acrescimo, tipo_acrescimo)
VALUES (1001, 100, 1, 1, 50, 10, 'P', 20, 'V'), (1002, 100, 2, 2, 0, 0, 'P', 0, 'P');
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra,
        valor_unitario, valor_total)
VALUES (1001, 10, 'UN', 10, 10, 0, 0), (1001, 20, 'UN', 5, 5, 100, 500),
       (1002, 10, 'UN', 10, 10, 4.35, 43.5), (1002, 20, 'UN', 5, 5, 0, 0);

-- The values of an item as the map holds them ("lido" and "novo" of the routine).
CREATE FUNCTION pg_temp.item(p_valor_unitario numeric, p_valor_total numeric) RETURNS jsonb LANGUAGE sql AS $$
  SELECT jsonb_build_object('quantidade', 10, 'quantidade_compra', 10, 'valor_unitario', p_valor_unitario,
                            'codigo_unidade_medida', 'UN', 'valor_imposto', 0, 'percentual_icms', 0,
                            'tipo_imposto', '%', 'valor_total', p_valor_total, 'prazo_entrega', NULL,
                            'marca', NULL, 'valor_acrescimo', 0, 'valor_desconto', 0, 'valor_icms_st', 0)
$$;
CREATE FUNCTION pg_temp.grava(p_id numeric, p_lido jsonb, p_novo jsonb) RETURNS SETOF record LANGUAGE sql AS $$
  SELECT * FROM kolmo_mat.pkg_cotacao_compra_material__grava_itens(
    10, 'UN', jsonb_build_array(jsonb_build_object('id_cotacao_compra_fornecedor', p_id, 'lido', p_lido, 'novo', p_novo)))
$$;

SELECT results_eq(
  $$SELECT * FROM pg_temp.grava(1001, pg_temp.item(0, 0), pg_temp.item(100, 1000)) AS t(id numeric, total numeric)$$,
  $$VALUES (1001::numeric, 1420::numeric)$$,
  'the written participant gets its new total: 1500 of items + 50 freight + 20 addition - 150 of 10 % discount');
SELECT results_eq(
  $$SELECT valor_unitario, valor_total FROM kolmo_mat.cotacao_compra_material
     WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 10$$,
  $$VALUES (100::numeric, 1000::numeric)$$,
  'the typed values are stored');
SELECT is((SELECT valor_unitario FROM kolmo_mat.cotacao_compra_material
            WHERE id_cotacao_compra_fornecedor = 1002 AND codigo_material = 10), 4.35::numeric,
          'a participant not in the list is not touched');

-- A value read as the binary number the screen holds matches the stored decimal.
SELECT lives_ok(
  $$SELECT * FROM pg_temp.grava(1002, pg_temp.item(4.35, 43.5), pg_temp.item(4.4, 44)) AS t(id numeric, total numeric)$$,
  'a price read and sent back as the screen holds it matches what is stored');

-- Somebody else changed the price since the screen read it.
SELECT throws_ok(
  $$SELECT * FROM pg_temp.grava(1001, pg_temp.item(0, 0), pg_temp.item(90, 900)) AS t(id numeric, total numeric)$$,
  'P0001', 'O registro não foi gravado: ele foi alterado ou excluído por outro usuário.',
  'an item changed since it was read is refused');

-- All or nothing: the second participant is stale, so the first is not written either.
CREATE FUNCTION pg_temp.detalhe(p_sql text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE v_detail text;
BEGIN
  EXECUTE p_sql;
  RETURN NULL;
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_detail = PG_EXCEPTION_DETAIL;
  RETURN v_detail;
END $$;
SELECT is(pg_temp.detalhe($$SELECT kolmo_mat.pkg_cotacao_compra_material__grava_itens(10, 'UN', jsonb_build_array(
            jsonb_build_object('id_cotacao_compra_fornecedor', 1001, 'lido', pg_temp.item(100, 1000), 'novo', pg_temp.item(120, 1200)),
            jsonb_build_object('id_cotacao_compra_fornecedor', 1002, 'lido', pg_temp.item(4.35, 43.5), 'novo', pg_temp.item(5, 50))))$$),
          'REGISTRO_ALTERADO', 'a stale participant refuses the whole row with its key');
SELECT is((SELECT valor_unitario FROM kolmo_mat.cotacao_compra_material
            WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 10), 100::numeric,
          'nothing of a refused row is written');

-- A participant closed by another user takes no new price.
UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra_fornecedor = 1002;
SELECT is(pg_temp.detalhe($$SELECT kolmo_mat.pkg_cotacao_compra_material__grava_itens(10, 'UN', jsonb_build_array(
            jsonb_build_object('id_cotacao_compra_fornecedor', 1002, 'lido', pg_temp.item(4.4, 44), 'novo', pg_temp.item(5, 50))))$$),
          'COTACAO_ENCERRADA', 'a closed participant refuses new prices');

SELECT * FROM finish();
ROLLBACK;
