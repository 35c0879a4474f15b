-- The digits of a text, nothing else ("12.345/0001-90" -> "12345000190").
CREATE FUNCTION kolmo.so_numero(p_texto varchar)
RETURNS varchar
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$ SELECT regexp_replace(p_texto, '[^0-9]', '', 'g') $$;
