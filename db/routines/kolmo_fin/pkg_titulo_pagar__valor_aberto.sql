-- What is still to be paid of a payable title today, in the title's own currency, rounded to
-- cents: kolmo_fin.pkg_titulo_pagar__valor_aberto(title, server's date, 0), which has the rule.
CREATE FUNCTION kolmo_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT kolmo_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar, kolmo.sysdate(), 0)
$$;
