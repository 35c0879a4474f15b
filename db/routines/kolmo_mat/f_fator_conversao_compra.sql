-- How many units of the material's base unit make one p_codigo_unidade_medida; 1 means no
-- conversion (the base unit itself, or a unit without a conversion row).
CREATE FUNCTION kolmo_mat.f_fator_conversao_compra(p_codigo_material numeric, p_codigo_unidade_medida varchar)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE((SELECT c.fator_conversao
                     FROM kolmo_mat.conversao_unidade c
                    WHERE c.codigo_material = p_codigo_material
                      AND c.unidade_medida_conversao = p_codigo_unidade_medida), 1)
$$;
