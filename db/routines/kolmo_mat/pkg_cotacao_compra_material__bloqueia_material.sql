-- Locks the item rows of one material of a quotation, every participant's, in id order: the
-- order every write of several item rows takes them in, so that two of them (a buyer's save of
-- the map's row, a change of the winners or of the quantities) never wait on each other in a
-- circle. For the caller's transaction.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__bloqueia_material(
  p_id_cotacao_compra numeric, p_codigo_material numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM 1
     FROM kolmo_mat.cotacao_compra_material cm
     JOIN kolmo_mat.cotacao_compra_fornecedor cf
       ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
    WHERE cf.id_cotacao_compra = p_id_cotacao_compra
      AND cm.codigo_material = p_codigo_material
    ORDER BY cm.id_cotacao_compra_material
      FOR NO KEY UPDATE OF cm;
END
$$;
