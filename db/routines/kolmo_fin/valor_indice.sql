-- Value of one unit of an index (currency) on a date, in the company's currency: 1 for the
-- national currency, else the latest daily value on or before that date. A currency without
-- any value up to the date is an error rather than a silent zero in a price comparison.
CREATE FUNCTION kolmo_fin.valor_indice(p_codigo_indice numeric, p_data timestamp)
RETURNS numeric
LANGUAGE plpgsql STABLE STRICT PARALLEL SAFE
AS $$
DECLARE
  v_valor numeric;
BEGIN
  IF p_codigo_indice = COALESCE((SELECT c.moeda_nacional FROM kolmo.config_kolmo c), 1) THEN
    RETURN 1;
  END IF;
  SELECT v.valor
    INTO v_valor
    FROM kolmo_fin.indice_valor v
   WHERE v.codigo_indice = p_codigo_indice
     AND v.data < date_trunc('day', p_data) + interval '1 day'
   ORDER BY v.data DESC
   LIMIT 1;
  IF v_valor IS NULL THEN
    RAISE EXCEPTION 'Não há valor cadastrado para a moeda % até %.', p_codigo_indice, to_char(p_data, 'DD/MM/YYYY')
      USING DETAIL = 'MOEDA_SEM_VALOR';
  END IF;
  RETURN v_valor;
END
$$;
