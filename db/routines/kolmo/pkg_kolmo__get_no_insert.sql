CREATE FUNCTION kolmo.pkg_kolmo__get_no_insert() RETURNS numeric
LANGUAGE sql STABLE
AS $$ SELECT kolmo.pkg_kolmo__acao_barrada('INSERT') $$;
