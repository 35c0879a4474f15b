-- A participant's total from its stored items: freight + items + addition - discount, where a
-- discount or addition of type 'P' is a percentage of the items. Rounded to 8 places, as the
-- write-back of the quotation map rounds it. PL/pgSQL, so a session plans the query once and
-- not on every save.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(p_id_cotacao_compra_fornecedor numeric)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
BEGIN
  RETURN (
  SELECT round(cf.valor_frete + t.itens
               + CASE WHEN cf.acrescimo = 0 THEN 0
                      WHEN cf.tipo_acrescimo = 'P' THEN cf.acrescimo / 100 * t.itens
                      ELSE cf.acrescimo END
               - CASE WHEN cf.desconto = 0 THEN 0
                      WHEN cf.tipo_desconto = 'P' THEN cf.desconto / 100 * t.itens
                      ELSE cf.desconto END, 8)
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   CROSS JOIN LATERAL (SELECT coalesce(sum(cm.valor_total), 0) itens
                         FROM kolmo_mat.cotacao_compra_material cm
                        WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor) t
   WHERE cf.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor);
END
$$;
