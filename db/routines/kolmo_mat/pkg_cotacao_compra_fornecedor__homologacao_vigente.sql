-- True when the supplier's latest food-safety homologation (by its end date) is in force today
-- (server date); false when it has none or the latest one is pending or expired. Only such
-- suppliers may win a traced material where the company follows the food-safety rules.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_fornecedor__homologacao_vigente(p_codigo_fornecedor numeric)
RETURNS boolean
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE((SELECT upper(h.descricao_situacao) = 'VIGENTE'
                     FROM kolmo_mat.v_brc_homolog_forncedor h
                    WHERE h.codigo_fornecedor = p_codigo_fornecedor
                    ORDER BY h.data_final DESC, h.id_homolog_fornecedor DESC
                    LIMIT 1), false)
$$;
