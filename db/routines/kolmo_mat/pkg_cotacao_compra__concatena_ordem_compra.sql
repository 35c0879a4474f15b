-- The purchase orders of a process as one text: "year/number" joined by "; ", in number order.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__concatena_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, '; '
                    ORDER BY o.numero_ordem_compra, o.ano_ordem_compra)
    FROM kolmo_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo
$$;
