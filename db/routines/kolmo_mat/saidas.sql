-- Exits (consumption) of a material from the warehouses of a company in a period, in the
-- material's base unit: the exits of the monthly movements (kolmo_mat.saldo_estoque) of the months
-- from the month of p_data_inicial to the month of p_data_final, both whole (movements are kept
-- by month). Company 0 or NULL: every company. 0 when nothing left the stock.
CREATE FUNCTION kolmo_mat.saidas(p_codigo_material numeric, p_data_inicial timestamp, p_data_final timestamp,
                                 p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(sum(s.quantidade_saida), 0)
    FROM kolmo_mat.saldo_estoque s
    JOIN kolmo_mat.almoxarifado a ON a.codigo_almoxarifado = s.codigo_almoxarifado
   WHERE s.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR a.codigo_empresa = p_codigo_empresa)
     AND s.mes >= date_trunc('month', p_data_inicial)
     AND s.mes < date_trunc('month', p_data_final) + interval '1 month'
$$;
