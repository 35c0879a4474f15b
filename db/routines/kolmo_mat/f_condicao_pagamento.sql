-- The payment condition of a purchase order as the order prints it: the description of the
-- condition its supplier chose, then each installment's payment form with its share of the
-- total, by the form's days ("30/60 DIAS: 30 DIAS 50%; 60 DIAS 50%"). NULL when the order has no
-- condition (the printed order then shows the participant's condition).
CREATE FUNCTION kolmo_mat.f_condicao_pagamento(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT cp.descricao
         || coalesce(': ' || (SELECT string_agg(fp.descricao || ' ' || trim_scale(ci.percentual_pagamento) || '%', '; '
                                                ORDER BY fp.dias, ci.codigo_forma_pagamento, ci.id_condicao_pagamento_compra_i)
                                FROM kolmo_mat.condicao_pagamento_compra_item ci
                                JOIN kolmo_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = ci.codigo_forma_pagamento
                               WHERE ci.id_condicao_pagamento_compra = cp.id_condicao_pagamento_compra), '')
    FROM kolmo_mat.ordem_compra o
    JOIN kolmo_mat.condicao_pagamento_compra cp ON cp.id_condicao_pagamento_compra = o.id_condicao_pagamento_compra
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra
$$;
