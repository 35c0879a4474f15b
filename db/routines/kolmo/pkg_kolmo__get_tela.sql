-- The screen the session works on: the purchasing screen unless another was named.
CREATE FUNCTION kolmo.pkg_kolmo__get_tela() RETURNS varchar
LANGUAGE sql STABLE
AS $$ SELECT COALESCE(NULLIF(current_setting('kolmo.tela', true), ''), 'COMPRA_SUPRIMENTOS') $$;
