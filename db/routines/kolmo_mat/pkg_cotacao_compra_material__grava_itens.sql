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
-- Returns the written participants with their new total (freight + items + addition - discount).
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_material__grava_itens(
  p_codigo_material numeric, p_codigo_unidade_medida varchar, p_itens jsonb)
RETURNS TABLE (id_cotacao_compra_fornecedor numeric, valor_total numeric)
LANGUAGE plpgsql
AS $$
#variable_conflict use_column
DECLARE
  v_item      jsonb;
  v_id        numeric;
  v_novo      jsonb;
  v_lido      jsonb;
  v_encerrada numeric;
  v_limpa     boolean;
  v_ids       numeric[] := '{}';
BEGIN
  FOR v_item IN SELECT value FROM jsonb_array_elements(coalesce(p_itens, '[]'::jsonb)) LOOP
    v_id := (v_item ->> 'id_cotacao_compra_fornecedor')::numeric;
    v_novo := v_item -> 'novo';
    v_lido := v_item -> 'lido';
    v_limpa := coalesce((v_item ->> 'limpa_justificativa')::boolean, false);

    SELECT cf.encerrada INTO v_encerrada
      FROM kolmo_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra_fornecedor = v_id
       FOR UPDATE;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'O registro não foi gravado: ele foi alterado ou excluído por outro usuário.'
        USING DETAIL = 'REGISTRO_ALTERADO';
    END IF;
    IF v_encerrada <> 0 THEN
      RAISE EXCEPTION 'Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! '
        USING DETAIL = 'COTACAO_ENCERRADA';
    END IF;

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
     WHERE cm.id_cotacao_compra_fornecedor = v_id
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
    v_ids := v_ids || v_id;
  END LOOP;

  RETURN QUERY
  UPDATE kolmo_mat.cotacao_compra_fornecedor cf
     SET valor_total = kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor)
   WHERE cf.id_cotacao_compra_fornecedor = ANY (v_ids)
  RETURNING cf.id_cotacao_compra_fornecedor, cf.valor_total;
END;
$$;
