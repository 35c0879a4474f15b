-- The unit in which a material is bought in a quotation: the unit of its item rows once it has
-- any (of the participant in the first position), else the given default unit. Walks the
-- participants in position order and probes each one's item row, so a call costs a probe or two
-- however many quotations the material has been in.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_codigo_unidade_medida varchar)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE((SELECT u.codigo_unidade_medida
                     FROM kolmo_mat.cotacao_compra_fornecedor cf
                    CROSS JOIN LATERAL (SELECT cm.codigo_unidade_medida
                                          FROM kolmo_mat.cotacao_compra_material cm
                                         WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                                           AND cm.codigo_material = p_codigo_material
                                           AND cm.codigo_unidade_medida IS NOT NULL
                                         LIMIT 1) u
                    WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                    ORDER BY cf.ordem
                    LIMIT 1), p_codigo_unidade_medida)
$$;
