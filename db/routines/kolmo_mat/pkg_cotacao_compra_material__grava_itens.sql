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
-- participants are locked last, just before their totals are rewritten at the end of the call:
-- saves of other materials of the same participants queue only for that short statement, not
-- for the whole save.
--
-- Returns the written participants with their new total (freight + items + addition - discount).
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_material__grava_itens(
  p_codigo_material numeric, p_codigo_unidade_medida varchar, p_itens jsonb)
RETURNS TABLE (id_cotacao_compra_fornecedor numeric, valor_total numeric)
LANGUAGE plpgsql
AS $$
#variable_conflict use_column
DECLARE
  v_itens    jsonb := coalesce(p_itens, '[]'::jsonb);
  v_ids      numeric[];
  v_gravados integer;
BEGIN
  SELECT coalesce(array_agg(DISTINCT i.id_cotacao_compra_fornecedor ORDER BY i.id_cotacao_compra_fornecedor), '{}')
    INTO v_ids
    FROM jsonb_to_recordset(v_itens) AS i (id_cotacao_compra_fornecedor numeric);
  PERFORM kolmo_mat.pkg_cotacao_compra_fornecedor__aceita_precos(v_ids);

  PERFORM 1
     FROM kolmo_mat.cotacao_compra_material cm
    WHERE cm.id_cotacao_compra_fornecedor = ANY (v_ids)
      AND cm.codigo_material = p_codigo_material
    ORDER BY cm.id_cotacao_compra_material
      FOR NO KEY UPDATE;

  UPDATE /*PRG#7131*/ kolmo_mat.cotacao_compra_material cm
     SET quantidade            = n.quantidade,
         quantidade_compra     = n.quantidade_compra,
         valor_unitario        = n.valor_unitario,
         codigo_unidade_medida = p_codigo_unidade_medida,
         valor_imposto         = n.valor_imposto,
         percentual_icms       = n.percentual_icms,
         tipo_imposto          = n.tipo_imposto,
         -- The item total by the one rule the portal uses too, in exact decimals (the
         -- client's figure is only shown).
         valor_total           = kolmo_mat.pkg_cotacao_compra_material__valor_total_item(
                                   n.tipo_imposto, n.valor_unitario, n.quantidade_compra, n.valor_imposto,
                                   n.percentual_icms, n.valor_icms_st, n.valor_desconto, n.valor_acrescimo),
         prazo_entrega         = n.prazo_entrega,
         marca                 = n.marca,
         valor_acrescimo       = n.valor_acrescimo,
         valor_desconto        = n.valor_desconto,
         valor_icms_st         = n.valor_icms_st,
         justificativa_quantidade  = CASE WHEN i.limpa THEN NULL ELSE cm.justificativa_quantidade END,
         data_justificativa_qtd    = CASE WHEN i.limpa THEN NULL ELSE cm.data_justificativa_qtd END,
         usuario_justificativa_qtd = CASE WHEN i.limpa THEN NULL ELSE cm.usuario_justificativa_qtd END
    FROM (SELECT e.id_cotacao_compra_fornecedor AS id, e.novo, e.lido, coalesce(e.limpa_justificativa, false) AS limpa
            FROM jsonb_to_recordset(v_itens)
              AS e (id_cotacao_compra_fornecedor numeric, novo jsonb, lido jsonb, limpa_justificativa boolean)) i
   CROSS JOIN LATERAL (
         SELECT v.quantidade, v.quantidade_compra, v.valor_unitario, v.valor_imposto, v.percentual_icms,
                CASE v.tipo_imposto WHEN '%' THEN 'P' ELSE 'V' END AS tipo_imposto, v.prazo_entrega, v.marca,
                v.valor_acrescimo, v.valor_desconto, v.valor_icms_st
           FROM jsonb_to_record(i.novo)
             AS v (quantidade numeric, quantidade_compra numeric, valor_unitario numeric, valor_imposto numeric,
                   percentual_icms numeric, tipo_imposto text, prazo_entrega numeric, marca varchar,
                   valor_acrescimo numeric, valor_desconto numeric, valor_icms_st numeric)) n
   CROSS JOIN LATERAL jsonb_to_record(i.lido)
            AS l (quantidade float8, quantidade_compra float8, valor_unitario float8, codigo_unidade_medida varchar,
                  valor_imposto float8, percentual_icms float8, tipo_imposto text, valor_total float8,
                  prazo_entrega float8, marca varchar, valor_acrescimo float8, valor_desconto float8,
                  valor_icms_st float8)
   WHERE cm.id_cotacao_compra_fornecedor = i.id
     AND cm.codigo_material = p_codigo_material
     AND cm.quantidade::float8 IS NOT DISTINCT FROM l.quantidade
     AND cm.quantidade_compra::float8 IS NOT DISTINCT FROM l.quantidade_compra
     AND cm.valor_unitario::float8 IS NOT DISTINCT FROM l.valor_unitario
     AND cm.codigo_unidade_medida IS NOT DISTINCT FROM l.codigo_unidade_medida
     AND cm.valor_imposto::float8 IS NOT DISTINCT FROM l.valor_imposto
     AND cm.percentual_icms::float8 IS NOT DISTINCT FROM l.percentual_icms
     AND (CASE cm.tipo_imposto WHEN 'P' THEN '%' ELSE '$' END) IS NOT DISTINCT FROM l.tipo_imposto
     AND cm.valor_total::float8 IS NOT DISTINCT FROM l.valor_total
     AND cm.prazo_entrega::float8 IS NOT DISTINCT FROM l.prazo_entrega
     AND cm.marca IS NOT DISTINCT FROM l.marca
     AND cm.valor_acrescimo::float8 IS NOT DISTINCT FROM l.valor_acrescimo
     AND cm.valor_desconto::float8 IS NOT DISTINCT FROM l.valor_desconto
     AND cm.valor_icms_st::float8 IS NOT DISTINCT FROM l.valor_icms_st;
  GET DIAGNOSTICS v_gravados = ROW_COUNT;
  IF v_gravados <> jsonb_array_length(v_itens) THEN
    RAISE EXCEPTION 'O registro não foi gravado: ele foi alterado ou excluído por outro usuário.'
      USING DETAIL = 'REGISTRO_ALTERADO';
  END IF;

  PERFORM 1
     FROM kolmo_mat.cotacao_compra_fornecedor cf
    WHERE cf.id_cotacao_compra_fornecedor = ANY (v_ids)
    ORDER BY cf.id_cotacao_compra_fornecedor
      FOR NO KEY UPDATE;
  PERFORM kolmo_mat.pkg_cotacao_compra_fornecedor__aceita_precos(v_ids);
  RETURN QUERY
  UPDATE kolmo_mat.cotacao_compra_fornecedor cf
     SET valor_total = kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor)
   WHERE cf.id_cotacao_compra_fornecedor = ANY (v_ids)
  RETURNING cf.id_cotacao_compra_fornecedor, cf.valor_total;
END;
$$;
