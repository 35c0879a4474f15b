-- Registers a new access token of the supplier portal for one participant: the portal made the
-- token and passes only its keyed hash. The token lasts p_dias days at most, and less when the
-- participant's proposal validity ends first or the process gets winners (checked on each use,
-- pkg_portal_cotacao__participante). Refuses an unknown participant (PARTICIPANTE_INEXISTENTE)
-- and a process whose winners are determined (COTACAO_APURADA). Returns the expiry.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__emite_token(
  p_id_cotacao_compra_fornecedor numeric, p_hash_token bytea, p_dias integer)
RETURNS timestamp
LANGUAGE plpgsql SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_expiracao timestamp(0) := kolmo.sysdate() + make_interval(days => greatest(p_dias, 1));
BEGIN
  PERFORM 1
     FROM kolmo_mat.cotacao_compra_fornecedor cf
    WHERE cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Participante de cotação inexistente.' USING DETAIL = 'PARTICIPANTE_INEXISTENTE';
  END IF;
  PERFORM kolmo_mat.pkg_portal_cotacao__sem_vencedor(p_id_cotacao_compra_fornecedor);
  INSERT INTO kolmo_mat.cotacao_compra_portal_token
         (id_cotacao_compra_fornecedor, hash_token, data_emissao, data_expiracao)
  VALUES (p_id_cotacao_compra_fornecedor, p_hash_token, kolmo.sysdate(), v_expiracao);
  RETURN v_expiracao;
END
$$;
