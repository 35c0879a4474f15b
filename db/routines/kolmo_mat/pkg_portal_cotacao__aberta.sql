-- Refuses a portal save for a participant the buyer closed (COTACAO_ENCERRADA) or the supplier
-- already finished (COTACAO_FINALIZADA). Reads the participant as committed when it is called:
-- called again once the participant is locked, it sees a closing that came in meanwhile.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__aberta(p_id_cotacao_compra_fornecedor numeric)
RETURNS void
LANGUAGE plpgsql
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_encerrada numeric;
  v_web       numeric;
BEGIN
  SELECT cf.encerrada, cf.encerrada_web INTO v_encerrada, v_web
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor;
  IF v_encerrada <> 0 THEN
    RAISE EXCEPTION 'Esta cotação foi encerrada pelo comprador e não pode mais ser alterada.'
      USING DETAIL = 'COTACAO_ENCERRADA';
  END IF;
  IF v_web <> 0 THEN
    RAISE EXCEPTION 'Esta cotação já foi finalizada e não pode mais ser alterada.' USING DETAIL = 'COTACAO_FINALIZADA';
  END IF;
END
$$;
