-- The items of the participant a portal token opens, by material name (the name the supplier
-- knows the material by): quantity and unit asked for, and the values offered so far.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__itens(p_hash_token bytea)
RETURNS TABLE (id_cotacao_compra_material numeric, codigo_material numeric, nome_material varchar,
               quantidade numeric, codigo_unidade_medida varchar, quantidade_compra numeric,
               valor_unitario numeric, tipo_imposto varchar, percentual_icms numeric, valor_imposto numeric,
               valor_icms_st numeric, valor_desconto numeric, valor_acrescimo numeric, valor_total numeric,
               marca varchar, prazo_entrega numeric)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
#variable_conflict use_column
DECLARE
  v_id numeric := kolmo_mat.pkg_portal_cotacao__participante(p_hash_token);
BEGIN
  RETURN QUERY
  SELECT cm.id_cotacao_compra_material, cm.codigo_material,
         substr(kolmo_mat.nome_material(cm.codigo_material, cf.codigo_fornecedor), 1, 250)::varchar,
         cm.quantidade, cm.codigo_unidade_medida, cm.quantidade_compra, cm.valor_unitario, cm.tipo_imposto,
         cm.percentual_icms, cm.valor_imposto, cm.valor_icms_st, cm.valor_desconto, cm.valor_acrescimo,
         cm.valor_total, cm.marca, cm.prazo_entrega
    FROM kolmo_mat.cotacao_compra_material cm
    JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
   WHERE cm.id_cotacao_compra_fornecedor = v_id
   ORDER BY 3, cm.codigo_material;
END
$$;
