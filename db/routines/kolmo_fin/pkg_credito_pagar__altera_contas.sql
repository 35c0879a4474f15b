-- Changes the four accounts of a payment made with a credit, nothing else: each number becomes
-- its account key as when the payment was recorded (none for a line whose amount is 0); the
-- credit's identification is taken again as after any change of its payments. Refused
-- with CREDITO_INEXISTENTE for a payment made with no credit.
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__altera_contas(p_id_pagamento_fatura numeric, p_conta_ca1 numeric,
  p_conta_ca2 numeric, p_conta_cd1 numeric, p_conta_cd2 numeric)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  v_credito record;
BEGIN
  SELECT * INTO v_credito
    FROM kolmo_fin.pkg_credito_pagar__credito(
           (SELECT min(i.id_credito_pagar) FROM kolmo_fin.credito_pagar_identificado i
             WHERE i.id_pagamento_fatura = p_id_pagamento_fatura), true);
  UPDATE kolmo_fin.pagamento_fatura p
     SET conta_acrescimo1 = CASE WHEN p.acrescimo1 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_ca1, 1) END,
         conta_acrescimo2 = CASE WHEN p.acrescimo2 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_ca2, 2) END,
         conta_desconto1 = CASE WHEN p.desconto1 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_cd1, 3) END,
         conta_desconto2 = CASE WHEN p.desconto2 <> 0 THEN kolmo_fin.pkg_credito_pagar__conta_contabil(v_credito.codigo_empresa, p_conta_cd2, 4) END
   WHERE p.id_pagamento_fatura = p_id_pagamento_fatura;
  PERFORM kolmo_fin.pkg_credito_pagar__atualiza_identificacao(v_credito.id_credito_pagar);
END
$$;
