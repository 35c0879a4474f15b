-- Stock of a material in all the warehouses of a company on a date, in the material's base unit:
-- the entries less the exits of the monthly movements (kolmo_mat.saldo_estoque) of every month up
-- to and including the date's month, warehouse by warehouse (kolmo_mat.almoxarifado, active or
-- not). Company 0 or NULL: every company. Date NULL: the server's date. 0 when nothing moved.
CREATE FUNCTION kolmo_mat.estoque_atual(p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(sum(s.quantidade_entrada - s.quantidade_saida), 0)
    FROM kolmo_mat.saldo_estoque s
    JOIN kolmo_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
   WHERE s.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR a.codigo_empresa = p_codigo_empresa)
     AND s.mes < date_trunc('month', COALESCE(p_data, kolmo.sysdate())) + interval '1 month'
$$;
