-- Stock of a material in one warehouse on a date, in the material's base unit: the entries less
-- the exits of the monthly movements (kolmo_mat.saldo_estoque) of every month up to and including
-- the date's month. Warehouse 0 or NULL: the material's default warehouse
-- (kolmo_mat.material.codigo_almoxarifado). Date NULL: the server's date. 0 when nothing moved.
CREATE FUNCTION kolmo_mat.estoque_atual_almoxarifado(p_codigo_material numeric, p_codigo_almoxarifado numeric,
                                                     p_data timestamp)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(sum(s.quantidade_entrada - s.quantidade_saida), 0)
    FROM kolmo_mat.saldo_estoque s
   WHERE s.codigo_material = p_codigo_material
     AND s.codigo_almoxarifado = CASE WHEN COALESCE(p_codigo_almoxarifado, 0) <> 0 THEN p_codigo_almoxarifado
                                      ELSE (SELECT m.codigo_almoxarifado
                                              FROM kolmo_mat.material m
                                             WHERE m.codigo_material = p_codigo_material) END
     AND s.mes < date_trunc('month', COALESCE(p_data, kolmo.sysdate())) + interval '1 month'
$$;
