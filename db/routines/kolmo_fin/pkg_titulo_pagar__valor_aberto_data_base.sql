-- What is still to be paid of a payable title: its value less the gross amounts (valor_bruto) of
-- every payment already recorded for it (kolmo_fin.pagamento_fatura), whatever their date, so that
-- no part of a title is paid twice; never below 0, and 0 for a title written off (data_baixa).
-- Payments are kept in the title's currency. p_converte = 1 gives the amount in the national
-- currency at the value of the title's index on p_data_base (kolmo_fin.valor_indice, which refuses
-- with MOEDA_SEM_VALOR a currency without a value up to that date; NULL date: the server's date);
-- any other value keeps the title's currency. Rounded to cents, half up. NULL for a title that
-- does not exist.
--   kolmo_fin.pkg_titulo_pagar__valor_aberto(title)                  the open amount today, in the
--                                                                     title's currency.
CREATE FUNCTION kolmo_fin.pkg_titulo_pagar__valor_aberto(p_sequencial_titulo_pagar numeric, p_data_base timestamp,
                                                         p_converte numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN a.aberto = 0 THEN 0
              WHEN p_converte = 1
                THEN round(a.aberto * kolmo_fin.valor_indice(a.codigo_indice, COALESCE(p_data_base, kolmo.sysdate())), 2)
              ELSE round(a.aberto, 2) END
    FROM (SELECT t.codigo_indice,
                 CASE WHEN t.data_baixa IS NOT NULL THEN 0
                      ELSE GREATEST(t.valor - COALESCE((SELECT sum(p.valor_bruto)
                                                          FROM kolmo_fin.pagamento_fatura p
                                                         WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar), 0),
                                    0) END AS aberto
            FROM kolmo_fin.titulo_pagar t
           WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar) a
$$;
