-- Stores what a supplier typed in the portal for the participant its token opens, all of it or
-- nothing: the terms in p_termos {"prazo_entrega", "data_validade" (yyyy-mm-dd),
-- "id_condicao_pagamento_compra", "observacao_fornecedor"} and the items in p_itens, an array of
-- {"id_cotacao_compra_material", "quantidade_compra", "valor_unitario", "tipo_imposto" ('P' or
-- 'V'), "percentual_icms", "valor_imposto", "valor_icms_st", "valor_desconto", "valor_acrescimo",
-- "marca", "prazo_entrega"}; numbers come as decimal texts. Each item's total is computed by
-- pkg_cotacao_compra_material__valor_total_item and the participant's by
-- pkg_cotacao_compra_fornecedor__valor_total, so the map shows the same figures. The item log
-- records the changes under the database user of these routines (KOLMO_WEB: "Fornecedor").
-- With p_finaliza the supplier is done: encerrada_web := 1 and the page is locked.
--
-- Locks, in the order every write of a quotation takes them: the quotation header, shared, so
-- winners are not determined halfway through a save (that takes the header's exclusive lock);
-- then the items in id order; the participant row last, just before its terms and total are
-- written (against a second save or the buyer closing it, which is checked again under that
-- lock). Refusals: those of pkg_portal_cotacao__participante,
-- COTACAO_ENCERRADA (closed by the buyer), COTACAO_FINALIZADA (already finished),
-- VALIDADE_VENCIDA, CONDICAO_INVALIDA, ITEM_INVALIDO (not an item of this participant),
-- VALOR_NEGATIVO, and on finishing SEM_VALORES and SEM_PRAZOS. Returns the participant total.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__grava(
  p_hash_token bytea, p_termos jsonb, p_itens jsonb, p_finaliza boolean)
RETURNS numeric
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id        numeric := kolmo_mat.pkg_portal_cotacao__participante(p_hash_token);
  v_validade  date := (p_termos ->> 'data_validade')::date;
  v_prazo     numeric := (p_termos ->> 'prazo_entrega')::numeric;
  v_condicao  numeric := (p_termos ->> 'id_condicao_pagamento_compra')::numeric;
  v_linhas    integer;
  v_total     numeric;
BEGIN
  PERFORM 1
     FROM kolmo_mat.cotacao_compra c
     JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
    WHERE cf.id_cotacao_compra_fornecedor = v_id
      FOR SHARE OF c;
  PERFORM kolmo_mat.pkg_portal_cotacao__sem_vencedor(v_id);
  PERFORM kolmo_mat.pkg_portal_cotacao__aberta(v_id);
  IF v_validade < date_trunc('day', kolmo.sysdate()) THEN
    RAISE EXCEPTION 'A Data de Validade deve ser maior ou igual a data atual! ' USING DETAIL = 'VALIDADE_VENCIDA';
  END IF;
  IF v_condicao IS NOT NULL AND NOT EXISTS (
       SELECT 1
         FROM kolmo_mat.condicao_pagamento_compra cp
         JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = v_id
        WHERE cp.id_condicao_pagamento_compra = v_condicao
          AND coalesce(cp.codigo_fornecedor, 0) IN (0, cf.codigo_fornecedor)) THEN
    RAISE EXCEPTION 'Prazo Pagamento não localizado para o Fornecedor!' USING DETAIL = 'CONDICAO_INVALIDA';
  END IF;
  IF v_prazo < 0 THEN
    RAISE EXCEPTION 'Os valores não podem ser negativos.' USING DETAIL = 'VALOR_NEGATIVO';
  END IF;

  IF EXISTS (SELECT 1
               FROM jsonb_array_elements(coalesce(p_itens, '[]'::jsonb)) i
              CROSS JOIN LATERAL jsonb_each_text(i.value) e
              WHERE e.key NOT IN ('id_cotacao_compra_material', 'tipo_imposto', 'marca')
                AND e.value::numeric < 0) THEN
    RAISE EXCEPTION 'Os valores não podem ser negativos.' USING DETAIL = 'VALOR_NEGATIVO';
  END IF;
  PERFORM 1
     FROM kolmo_mat.cotacao_compra_material cm
    WHERE cm.id_cotacao_compra_fornecedor = v_id
      AND cm.id_cotacao_compra_material IN (SELECT (i ->> 'id_cotacao_compra_material')::numeric
                                              FROM jsonb_array_elements(coalesce(p_itens, '[]'::jsonb)) i)
    ORDER BY cm.id_cotacao_compra_material
      FOR NO KEY UPDATE;
  UPDATE kolmo_mat.cotacao_compra_material cm
     SET quantidade_compra = n.quantidade_compra,
         valor_unitario    = n.valor_unitario,
         tipo_imposto      = n.tipo_imposto,
         percentual_icms   = n.percentual_icms,
         valor_imposto     = n.valor_imposto,
         valor_icms_st     = n.valor_icms_st,
         valor_desconto    = n.valor_desconto,
         valor_acrescimo   = n.valor_acrescimo,
         marca             = n.marca,
         prazo_entrega     = n.prazo_entrega,
         valor_total       = kolmo_mat.pkg_cotacao_compra_material__valor_total_item(
                               n.tipo_imposto, n.valor_unitario, n.quantidade_compra, n.valor_imposto,
                               n.percentual_icms, n.valor_icms_st, n.valor_desconto, n.valor_acrescimo)
    FROM (SELECT (i ->> 'id_cotacao_compra_material')::numeric id,
                 coalesce((i ->> 'quantidade_compra')::numeric, 0) quantidade_compra,
                 coalesce((i ->> 'valor_unitario')::numeric, 0) valor_unitario,
                 CASE i ->> 'tipo_imposto' WHEN 'V' THEN 'V' ELSE 'P' END tipo_imposto,
                 coalesce((i ->> 'percentual_icms')::numeric, 0) percentual_icms,
                 coalesce((i ->> 'valor_imposto')::numeric, 0) valor_imposto,
                 coalesce((i ->> 'valor_icms_st')::numeric, 0) valor_icms_st,
                 coalesce((i ->> 'valor_desconto')::numeric, 0) valor_desconto,
                 coalesce((i ->> 'valor_acrescimo')::numeric, 0) valor_acrescimo,
                 nullif(i ->> 'marca', '') marca,
                 (i ->> 'prazo_entrega')::numeric prazo_entrega
            FROM jsonb_array_elements(coalesce(p_itens, '[]'::jsonb)) i) n
   WHERE cm.id_cotacao_compra_material = n.id
     AND cm.id_cotacao_compra_fornecedor = v_id;
  GET DIAGNOSTICS v_linhas = ROW_COUNT;
  IF v_linhas <> jsonb_array_length(coalesce(p_itens, '[]'::jsonb)) THEN
    -- an item of another participant, or one item twice
    RAISE EXCEPTION 'O item informado não pertence a esta cotação.' USING DETAIL = 'ITEM_INVALIDO';
  END IF;

  IF p_finaliza THEN
    IF NOT EXISTS (SELECT 1 FROM kolmo_mat.cotacao_compra_material cm
                    WHERE cm.id_cotacao_compra_fornecedor = v_id AND cm.valor_total > 0) THEN
      RAISE EXCEPTION 'É necessário digitar os valores dos materiais !' USING DETAIL = 'SEM_VALORES';
    END IF;
    IF v_condicao IS NULL OR v_prazo IS NULL THEN
      RAISE EXCEPTION 'É necessário informar os Prazos! ' USING DETAIL = 'SEM_PRAZOS';
    END IF;
  END IF;

  PERFORM 1
     FROM kolmo_mat.cotacao_compra_fornecedor cf
    WHERE cf.id_cotacao_compra_fornecedor = v_id
      FOR NO KEY UPDATE;
  PERFORM kolmo_mat.pkg_portal_cotacao__aberta(v_id);
  v_total := kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(v_id);
  UPDATE kolmo_mat.cotacao_compra_fornecedor cf
     SET prazo_entrega                = v_prazo,
         data_validade                = v_validade,
         id_condicao_pagamento_compra = v_condicao,
         observacao_fornecedor        = nullif(p_termos ->> 'observacao_fornecedor', ''),
         valor_total                  = v_total,
         encerrada_web                = CASE WHEN p_finaliza THEN 1 ELSE 0 END
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
  RETURN v_total;
END
$$;
