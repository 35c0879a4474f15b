-- The unit in which a material is bought in a quotation: the unit of its item rows once it has
-- any (of the participant in the first position), else the given default unit.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_codigo_unidade_medida varchar)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE((SELECT cm.codigo_unidade_medida
                     FROM kolmo_mat.cotacao_compra_material cm
                     JOIN kolmo_mat.cotacao_compra_fornecedor cf
                       ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
                    WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                      AND cm.codigo_material = p_codigo_material
                      AND cm.codigo_unidade_medida IS NOT NULL
                    ORDER BY cf.ordem
                    LIMIT 1), p_codigo_unidade_medida)
$$;
