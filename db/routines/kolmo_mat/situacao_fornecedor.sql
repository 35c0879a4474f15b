-- The supplier's situation code ('B': blocked).
CREATE FUNCTION kolmo_mat.situacao_fornecedor(p_codigo_fornecedor numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT f.situacao FROM kolmo_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;
