-- The participant a portal token opens. Refuses a token that is not registered
-- (TOKEN_INVALIDO), one past its expiry or past the participant's proposal validity
-- (TOKEN_EXPIRADO), and every token of a process whose winners are determined (COTACAO_APURADA).
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__participante(p_hash_token bytea)
RETURNS numeric
LANGUAGE plpgsql STABLE
SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
  v_id        numeric;
  v_expiracao timestamp;
  v_validade  timestamp;
BEGIN
  SELECT t.id_cotacao_compra_fornecedor, t.data_expiracao, cf.data_validade
    INTO v_id, v_expiracao, v_validade
    FROM kolmo_mat.cotacao_compra_portal_token t
    JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = t.id_cotacao_compra_fornecedor
   WHERE t.hash_token = p_hash_token;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Link de cotação inválido.' USING DETAIL = 'TOKEN_INVALIDO';
  END IF;
  IF v_expiracao < kolmo.sysdate() OR v_validade < date_trunc('day', kolmo.sysdate()) THEN
    RAISE EXCEPTION 'Este link de cotação expirou. Peça um novo convite ao comprador.' USING DETAIL = 'TOKEN_EXPIRADO';
  END IF;
  PERFORM kolmo_mat.pkg_portal_cotacao__sem_vencedor(v_id);
  RETURN v_id;
END
$$;
