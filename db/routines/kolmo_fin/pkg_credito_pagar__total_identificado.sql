-- The sum of the net amounts of the payments made with a credit (0 when none), as stored.
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__total_identificado(p_id_credito_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(sum(p.valor_liquido), 0)
    FROM kolmo_fin.credito_pagar_identificado i
    JOIN kolmo_fin.pagamento_fatura p ON p.id_pagamento_fatura = i.id_pagamento_fatura
   WHERE i.id_credito_pagar = p_id_credito_pagar
$$;
