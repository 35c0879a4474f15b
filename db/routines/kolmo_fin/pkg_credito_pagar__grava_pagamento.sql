-- Records the payment of a title with a credit and its link to the credit in the caller's
-- transaction, under the credit's lock, so two users identifying the same credit take turns:
-- the title is checked again (kolmo_fin.pkg_credito_pagar__localiza_titulo), amounts are rounded
-- to cents with the net as the sum of the rounded parts, each line's account number becomes its
-- account key (none when the line's amount is 0), the payment is dated on the credit's date with
-- its settlement type, and the credit's identification follows its new total; a total above the
-- credit is refused (CREDITO_ULTRAPASSADO) and nothing stays written. Gives the payment's key.
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__grava_pagamento(p_id_credito_pagar numeric,
  p_sequencial_titulo_pagar numeric, p_valor_bruto numeric, p_acrescimo1 numeric, p_acrescimo2 numeric,
  p_desconto1 numeric, p_desconto2 numeric, p_conta_ca1 numeric, p_conta_ca2 numeric, p_conta_cd1 numeric,
  p_conta_cd2 numeric)
RETURNS numeric
LANGUAGE plpgsql
AS $$
DECLARE
  v_credito record;
  v_bruto   numeric := round(COALESCE(p_valor_bruto, 0), 2);
  v_a1      numeric := round(COALESCE(p_acrescimo1, 0), 2);
  v_a2      numeric := round(COALESCE(p_acrescimo2, 0), 2);
  v_d1      numeric := round(COALESCE(p_desconto1, 0), 2);
  v_d2      numeric := round(COALESCE(p_desconto2, 0), 2);
  v_id      numeric;
BEGIN
  SELECT * INTO v_credito FROM kolmo_fin.pkg_credito_pagar__credito(p_id_credito_pagar, true);
  PERFORM kolmo_fin.pkg_credito_pagar__localiza_titulo(p_id_credito_pagar, 0, p_sequencial_titulo_pagar::text);
  INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto,
                                          acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido,
                                          conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)
  VALUES (p_sequencial_titulo_pagar, v_credito.codigo_tipo_baixa, v_credito.data, v_bruto, v_a1, v_a2, v_d1, v_d2,
          v_bruto + v_a1 + v_a2 - v_d1 - v_d2,
          CASE WHEN v_a1 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_ca1, 1) END,
          CASE WHEN v_a2 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_ca2, 2) END,
          CASE WHEN v_d1 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_cd1, 3) END,
          CASE WHEN v_d2 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_cd2, 4) END)
  RETURNING id_pagamento_fatura INTO v_id;
  INSERT INTO kolmo_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)
  VALUES (p_id_credito_pagar, v_id);
  PERFORM kolmo_fin.pkg_credito_pagar__atualiza_identificacao(p_id_credito_pagar);
  RETURN v_id;
END
$$;
