-- A person's tax number (CPF) for print: "123.456.789-09". Leading zeros lost by a numeric store
-- are put back; a text with more than 11 digits, or none, is returned as it is.
CREATE FUNCTION kolmo.formata_cpf(p_cpf varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT CASE WHEN length(d) BETWEEN 1 AND 11
              THEN regexp_replace(lpad(d, 11, '0'), '^(...)(...)(...)(..)$', '\1.\2.\3-\4')
              ELSE p_cpf
         END
    FROM kolmo.so_numero(p_cpf) AS d
$$;
