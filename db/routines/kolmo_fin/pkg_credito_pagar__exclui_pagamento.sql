-- Removes a payment made with a credit, its link first, under the credit's lock, and sets the
-- credit's identification by what remains (the last payment gone: pending again).
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__exclui_pagamento(p_id_pagamento_fatura numeric)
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
  DELETE FROM kolmo_fin.credito_pagar_identificado i WHERE i.id_pagamento_fatura = p_id_pagamento_fatura;
  DELETE FROM kolmo_fin.pagamento_fatura p WHERE p.id_pagamento_fatura = p_id_pagamento_fatura;
  PERFORM kolmo_fin.pkg_credito_pagar__atualiza_identificacao(v_credito.id_credito_pagar);
END
$$;
