-- The material's name as the supplier knows it; the material's own name when the supplier has none.
CREATE FUNCTION kolmo_mat.nome_material(p_codigo_material numeric, p_codigo_fornecedor numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(mf.nome_material_fornecedor, m.nome)
    FROM kolmo_mat.material m
    LEFT JOIN kolmo_mat.material_fornecedor mf
      ON mf.codigo_material = m.codigo_material
     AND mf.codigo_fornecedor = p_codigo_fornecedor
   WHERE m.codigo_material = p_codigo_material
$$;
