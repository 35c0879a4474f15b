-- Average monthly consumption of a material in a company over the three whole months before the
-- month of p_data (kolmo_mat.saidas of those months divided by 3), in the material's base unit.
-- A request of 10/03 averages December, January and February. Company 0 or NULL: every company.
-- Date NULL: the server's date.
CREATE FUNCTION kolmo_mat.pkg_solicitacao_compra__consumo_medio_trimestre(
  p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT kolmo_mat.saidas(p_codigo_material, m.inicio - interval '3 months', m.inicio - interval '1 day',
                          p_codigo_empresa) / 3
    FROM (SELECT date_trunc('month', COALESCE(p_data, kolmo.sysdate())) AS inicio) m
$$;
