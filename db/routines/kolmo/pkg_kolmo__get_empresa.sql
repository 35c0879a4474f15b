-- The session's current company (NULL until one is set).
CREATE FUNCTION kolmo.pkg_kolmo__get_empresa() RETURNS numeric
LANGUAGE sql STABLE
AS $$ SELECT NULLIF(current_setting('kolmo.empresa', true), '')::numeric $$;
