-- Sets or clears the identification of a credit after its payments changed: identified on the
-- server's date by the current user when the net amounts of its payments, rounded to cents, equal
-- its value rounded to cents (also when it was identified before); pending otherwise. A total
-- above the value is refused with CREDITO_ULTRAPASSADO. The caller holds the credit's lock
-- (kolmo_fin.pkg_credito_pagar__credito(id, true)). Gives the net total.
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__atualiza_identificacao(p_id_credito_pagar numeric)
RETURNS numeric
LANGUAGE plpgsql
AS $$
DECLARE
  v_valor numeric;
  v_total numeric;
BEGIN
  SELECT round(c.valor, 2) INTO v_valor FROM kolmo_fin.credito_pagar c WHERE c.id_credito_pagar = p_id_credito_pagar;
  v_total := round(kolmo_fin.pkg_credito_pagar__total_identificado(p_id_credito_pagar), 2);
  IF v_total > v_valor THEN
    RAISE EXCEPTION 'ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !'
      USING DETAIL = 'CREDITO_ULTRAPASSADO';
  END IF;
  UPDATE kolmo_fin.credito_pagar c
     SET data_identificacao = CASE WHEN v_total = v_valor THEN date_trunc('day', kolmo.sysdate()) END,
         usuario_identificacao = CASE WHEN v_total = v_valor THEN upper(current_user::text) END
   WHERE c.id_credito_pagar = p_id_credito_pagar;
  RETURN v_total;
END
$$;
