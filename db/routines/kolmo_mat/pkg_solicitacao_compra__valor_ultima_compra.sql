-- Unit price of the last purchase of a material up to a date, per base unit of the material: the
-- line of the newest incoming invoice (kolmo_mat.nota_entrada by data_entrada, then the newest
-- invoice and line) of the company (0 or NULL: every company) received on or before p_data (its
-- day counts whole; NULL: the server's date), its valor_unitario divided by the conversion factor
-- of the line's unit (kolmo_mat.f_fator_conversao_compra), rounded to cents half up. NULL when the
-- material was never received.
CREATE FUNCTION kolmo_mat.pkg_solicitacao_compra__valor_ultima_compra(
  p_codigo_material numeric, p_data timestamp, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT round(i.valor_unitario / kolmo_mat.f_fator_conversao_compra(i.codigo_material, i.codigo_unidade_medida), 2)
    FROM kolmo_mat.item_entrada i
    JOIN kolmo_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
   WHERE i.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR n.codigo_empresa = p_codigo_empresa)
     AND n.data_entrada < date_trunc('day', COALESCE(p_data, kolmo.sysdate())) + interval '1 day'
   ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC, i.sequencial_item_entrada DESC
   LIMIT 1
$$;
