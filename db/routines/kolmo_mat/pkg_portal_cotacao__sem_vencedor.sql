-- Refuses (COTACAO_APURADA) when the quotation of the participant already has winners: from
-- then on its prices are frozen and its portal links have expired.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__sem_vencedor(p_id_cotacao_compra_fornecedor numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
  IF EXISTS (SELECT 1
               FROM kolmo_mat.cotacao_compra_fornecedor p
               JOIN kolmo_mat.cotacao_compra_fornecedor o ON o.id_cotacao_compra = p.id_cotacao_compra
               JOIN kolmo_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = o.id_cotacao_compra_fornecedor
              WHERE p.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
                AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'Os vencedores deste processo de compra já foram definidos: a cotação não pode mais ser alterada.'
      USING DETAIL = 'COTACAO_APURADA';
  END IF;
END
$$;
