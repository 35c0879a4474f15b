-- The due date moved by the company's financial calendar: the first day on or after p_data that
-- is neither a Saturday, a Sunday nor a holiday (kolmo_fin.feriado) of the company or of every
-- company. The time of day of p_data is kept; NULL gives NULL.
CREATE FUNCTION kolmo_fin.pkg_financeiro__vencimento_prorrogado(p_codigo_empresa numeric, p_data timestamp)
RETURNS timestamp
LANGUAGE plpgsql STABLE PARALLEL SAFE
AS $$
DECLARE
  v_data timestamp := p_data;
BEGIN
  IF p_data IS NULL THEN
    RETURN NULL;
  END IF;
  -- A calendar that marks more than a few weeks in a row is a mistake in the register; the
  -- limit keeps such a mistake from holding the caller.
  FOR i IN 1 .. 370 LOOP
    IF extract(isodow FROM v_data) < 6
       AND NOT EXISTS (SELECT 1
                         FROM kolmo_fin.feriado f
                        WHERE f.data = date_trunc('day', v_data)
                          AND (f.codigo_empresa IS NULL OR f.codigo_empresa = p_codigo_empresa)) THEN
      RETURN v_data;
    END IF;
    v_data := v_data + interval '1 day';
  END LOOP;
  RETURN v_data;
END
$$;
