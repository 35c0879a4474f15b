-- A company tax number (CNPJ) for print: "12.345.678/0001-90". Leading zeros lost by a numeric
-- store are put back; a text with more than 14 digits, or none, is returned as it is.
CREATE FUNCTION kolmo.formata_cnpj(p_cnpj varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT CASE WHEN length(d) BETWEEN 1 AND 14
              THEN regexp_replace(lpad(d, 14, '0'), '^(..)(...)(...)(....)(..)$', '\1.\2.\3/\4-\5')
              ELSE p_cnpj
         END
    FROM kolmo.so_numero(p_cnpj) AS d
$$;
