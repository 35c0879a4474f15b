-- Writes one material row of the quotation map back to the item rows of the participants the
-- buyer changed, in one statement: all of them or none.
--
-- p_itens is a JSON array with one object per participant to write:
--   {"id_cotacao_compra_fornecedor": n,
--    "novo": {item values as typed},  "lido": {the same values as the screen read them}}
-- with the keys quantidade, quantidade_compra, valor_unitario, codigo_unidade_medida,
-- valor_imposto, percentual_icms, tipo_imposto ('%' or '$'), valor_total, prazo_entrega, marca,
-- valor_acrescimo, valor_desconto and valor_icms_st ("novo" takes its unit from
-- p_codigo_unidade_medida, the purchase unit of the row), and "limpa_justificativa": true when
-- the offered quantity now equals the requested one and its justification is cleared. The
-- item total is computed here from the typed values (pkg_cotacao_compra_material__valor_total_item)
-- and the participant's from its items (pkg_cotacao_compra_fornecedor__valor_total), as the
-- supplier portal computes them: "novo"'s valor_total is not stored.
--
-- An item whose stored values are no longer those the screen read was changed by somebody else
-- (another buyer, the supplier in the portal): the whole row is refused (REGISTRO_ALTERADO) and
-- the buyer keeps the typed values. A participant whose quotation was closed meanwhile refuses
-- new prices (COTACAO_ENCERRADA). Numbers are compared as the screen holds them (binary
-- floating point), so a value read and sent back unchanged always matches.
--
-- Locks, always in this order whatever order the participants come in: the item rows of the
-- material in id order, then the participants in id order, so that two buyers (or a buyer and a
-- supplier in the portal) saving the same participants never wait on each other in a circle. The
-- participants are locked last, where their closing is checked and their totals are rewritten:
-- saves of other materials of the same participants queue only for that end of the call. Their
-- totals are computed before they are locked and kept when each row locked is still the version
-- they were computed from: every write of item totals rewrites its participants' totals, so an
-- unchanged row means that no save of theirs committed meanwhile. Otherwise they are computed
-- again under the lock.
--
-- Returns the written participants with their new total (freight + items + addition - discount).
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_material__grava_itens(
  p_codigo_material numeric, p_codigo_unidade_medida varchar, p_itens jsonb)
RETURNS TABLE (id_cotacao_compra_fornecedor numeric, valor_total numeric)
LANGUAGE plpgsql
AS $$
#variable_conflict use_column
DECLARE
  v_lista       numeric[];
  v_novos       jsonb[];
  v_lidos       jsonb[];
  v_limpas      boolean[];
  v_ids         numeric[];
  v_novo        jsonb;
  v_lido        jsonb;
  v_limpa       boolean;
  v_encontrados bigint;
  v_encerrados  bigint;
  v_versoes     text[];
  v_totais      numeric[];
  v_bloqueadas  text[];
BEGIN
  SELECT array_agg(e.id_cotacao_compra_fornecedor ORDER BY e.id_cotacao_compra_fornecedor),
         array_agg(e.novo ORDER BY e.id_cotacao_compra_fornecedor),
         array_agg(e.lido ORDER BY e.id_cotacao_compra_fornecedor),
         array_agg(coalesce(e.limpa_justificativa, false) ORDER BY e.id_cotacao_compra_fornecedor),
         coalesce(array_agg(DISTINCT e.id_cotacao_compra_fornecedor ORDER BY e.id_cotacao_compra_fornecedor), '{}')
    INTO v_lista, v_novos, v_lidos, v_limpas, v_ids
    FROM jsonb_to_recordset(coalesce(p_itens, '[]'::jsonb))
      AS e (id_cotacao_compra_fornecedor numeric, novo jsonb, lido jsonb, limpa_justificativa boolean);

  -- One item row needs no order: its UPDATE below locks it.
  IF cardinality(v_ids) > 1 THEN
    PERFORM 1
       FROM kolmo_mat.cotacao_compra_material cm
      WHERE cm.id_cotacao_compra_fornecedor = ANY (v_ids)
        AND cm.codigo_material = p_codigo_material
      ORDER BY cm.id_cotacao_compra_material
        FOR NO KEY UPDATE;
  END IF;

  FOR i IN 1 .. coalesce(cardinality(v_lista), 0) LOOP
    v_novo := v_novos[i];
    v_lido := v_lidos[i];
    v_limpa := v_limpas[i];
    UPDATE /*PRG#7131*/ kolmo_mat.cotacao_compra_material cm
       SET quantidade            = (v_novo ->> 'quantidade')::numeric,
           quantidade_compra     = (v_novo ->> 'quantidade_compra')::numeric,
           valor_unitario        = (v_novo ->> 'valor_unitario')::numeric,
           codigo_unidade_medida = p_codigo_unidade_medida,
           valor_imposto         = (v_novo ->> 'valor_imposto')::numeric,
           percentual_icms       = (v_novo ->> 'percentual_icms')::numeric,
           tipo_imposto          = CASE v_novo ->> 'tipo_imposto' WHEN '%' THEN 'P' ELSE 'V' END,
           -- The item total by the one rule the portal uses too, in exact decimals (the
           -- client's figure is only shown).
           valor_total           = kolmo_mat.pkg_cotacao_compra_material__valor_total_item(
                                     CASE v_novo ->> 'tipo_imposto' WHEN '%' THEN 'P' ELSE 'V' END,
                                     (v_novo ->> 'valor_unitario')::numeric, (v_novo ->> 'quantidade_compra')::numeric,
                                     (v_novo ->> 'valor_imposto')::numeric, (v_novo ->> 'percentual_icms')::numeric,
                                     (v_novo ->> 'valor_icms_st')::numeric, (v_novo ->> 'valor_desconto')::numeric,
                                     (v_novo ->> 'valor_acrescimo')::numeric),
           prazo_entrega         = (v_novo ->> 'prazo_entrega')::numeric,
           marca                 = v_novo ->> 'marca',
           valor_acrescimo       = (v_novo ->> 'valor_acrescimo')::numeric,
           valor_desconto        = (v_novo ->> 'valor_desconto')::numeric,
           valor_icms_st         = (v_novo ->> 'valor_icms_st')::numeric,
           justificativa_quantidade  = CASE WHEN v_limpa THEN NULL ELSE cm.justificativa_quantidade END,
           data_justificativa_qtd    = CASE WHEN v_limpa THEN NULL ELSE cm.data_justificativa_qtd END,
           usuario_justificativa_qtd = CASE WHEN v_limpa THEN NULL ELSE cm.usuario_justificativa_qtd END
     WHERE cm.id_cotacao_compra_fornecedor = v_lista[i]
       AND cm.codigo_material = p_codigo_material
       AND cm.quantidade::float8 IS NOT DISTINCT FROM (v_lido ->> 'quantidade')::float8
       AND cm.quantidade_compra::float8 IS NOT DISTINCT FROM (v_lido ->> 'quantidade_compra')::float8
       AND cm.valor_unitario::float8 IS NOT DISTINCT FROM (v_lido ->> 'valor_unitario')::float8
       AND cm.codigo_unidade_medida IS NOT DISTINCT FROM (v_lido ->> 'codigo_unidade_medida')
       AND cm.valor_imposto::float8 IS NOT DISTINCT FROM (v_lido ->> 'valor_imposto')::float8
       AND cm.percentual_icms::float8 IS NOT DISTINCT FROM (v_lido ->> 'percentual_icms')::float8
       AND (CASE cm.tipo_imposto WHEN 'P' THEN '%' ELSE '$' END) IS NOT DISTINCT FROM (v_lido ->> 'tipo_imposto')
       AND cm.valor_total::float8 IS NOT DISTINCT FROM (v_lido ->> 'valor_total')::float8
       AND cm.prazo_entrega::float8 IS NOT DISTINCT FROM (v_lido ->> 'prazo_entrega')::float8
       AND cm.marca IS NOT DISTINCT FROM (v_lido ->> 'marca')
       AND cm.valor_acrescimo::float8 IS NOT DISTINCT FROM (v_lido ->> 'valor_acrescimo')::float8
       AND cm.valor_desconto::float8 IS NOT DISTINCT FROM (v_lido ->> 'valor_desconto')::float8
       AND cm.valor_icms_st::float8 IS NOT DISTINCT FROM (v_lido ->> 'valor_icms_st')::float8;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'O registro não foi gravado: ele foi alterado ou excluído por outro usuário.'
        USING DETAIL = 'REGISTRO_ALTERADO';
    END IF;
  END LOOP;

  SELECT array_agg(cf.xmin::text ORDER BY cf.id_cotacao_compra_fornecedor),
         array_agg(kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor)
                   ORDER BY cf.id_cotacao_compra_fornecedor)
    INTO v_versoes, v_totais
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = ANY (v_ids);

  SELECT count(*), count(*) FILTER (WHERE l.encerrada <> 0), array_agg(l.versao ORDER BY l.id)
    INTO v_encontrados, v_encerrados, v_bloqueadas
    FROM (SELECT cf.id_cotacao_compra_fornecedor AS id, cf.encerrada, cf.xmin::text AS versao
            FROM kolmo_mat.cotacao_compra_fornecedor cf
           WHERE cf.id_cotacao_compra_fornecedor = ANY (v_ids)
           ORDER BY cf.id_cotacao_compra_fornecedor
             FOR NO KEY UPDATE) l;
  IF v_encontrados < cardinality(v_ids) THEN
    RAISE EXCEPTION 'O registro não foi gravado: ele foi alterado ou excluído por outro usuário.'
      USING DETAIL = 'REGISTRO_ALTERADO';
  END IF;
  IF v_encerrados > 0 THEN
    RAISE EXCEPTION 'Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! '
      USING DETAIL = 'COTACAO_ENCERRADA';
  END IF;
  IF v_bloqueadas IS DISTINCT FROM v_versoes THEN
    SELECT array_agg(kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(i.id) ORDER BY i.id)
      INTO v_totais
      FROM unnest(v_ids) AS i (id);
  END IF;
  RETURN QUERY
  UPDATE kolmo_mat.cotacao_compra_fornecedor cf
     SET valor_total = v_totais[array_position(v_ids, cf.id_cotacao_compra_fornecedor)]
   WHERE cf.id_cotacao_compra_fornecedor = ANY (v_ids)
  RETURNING cf.id_cotacao_compra_fornecedor, cf.valor_total;
END;
$$;
