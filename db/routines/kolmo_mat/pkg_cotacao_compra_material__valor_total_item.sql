-- The total of one quotation item from the values a supplier offers: taxes + unit price x
-- quantity offered + ICMS substitution - discount + addition. With tax type 'P' the IPI and ICMS
-- are percentages of unit price x quantity, with any other type amounts. Exact decimals,
-- rounded to 8 places as the participant total is; the quotation map's price grid computes the
-- same total (tests/portal/total_item_test.cpp holds both to the same cases).
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_material__valor_total_item(
  p_tipo_imposto varchar, p_valor_unitario numeric, p_quantidade_compra numeric, p_valor_imposto numeric,
  p_percentual_icms numeric, p_valor_icms_st numeric, p_valor_desconto numeric, p_valor_acrescimo numeric)
RETURNS numeric
LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT round(CASE WHEN p_tipo_imposto = 'P'
                    THEN p_valor_unitario * p_quantidade_compra * (p_percentual_icms + p_valor_imposto) / 100
                    ELSE p_valor_imposto + p_percentual_icms END
               + p_valor_unitario * p_quantidade_compra + p_valor_icms_st - p_valor_desconto + p_valor_acrescimo, 8)
$$;
