-- The payment condition a purchase order is paid by, as the closing dialog and the order show it:
-- the first 100 characters of the description of the condition its supplier chose in the
-- quotation (kept on the order), never another participant's.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__descricao_condicao_pagamento(
  p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT substr(cp.descricao, 1, 100)
    FROM kolmo_mat.ordem_compra o
    JOIN kolmo_mat.condicao_pagamento_compra cp ON cp.id_condicao_pagamento_compra = o.id_condicao_pagamento_compra
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra
$$;
