-- The payment conditions the supplier of a portal token may choose: those of every supplier
-- (codigo_fornecedor NULL or 0) and its own, by description.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__condicoes(p_hash_token bytea)
RETURNS TABLE (id_condicao_pagamento_compra numeric, descricao varchar)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
#variable_conflict use_column
DECLARE
  v_id numeric := kolmo_mat.pkg_portal_cotacao__participante(p_hash_token);
BEGIN
  RETURN QUERY
  SELECT cp.id_condicao_pagamento_compra, cp.descricao
    FROM kolmo_mat.condicao_pagamento_compra cp
    JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = v_id
   WHERE coalesce(cp.codigo_fornecedor, 0) IN (0, cf.codigo_fornecedor)
   ORDER BY cp.descricao;
END
$$;
