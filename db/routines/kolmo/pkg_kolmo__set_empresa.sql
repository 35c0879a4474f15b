-- Makes a company the session's current company.
CREATE PROCEDURE kolmo.pkg_kolmo__set_empresa(p_empresa numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('kolmo.empresa', COALESCE(p_empresa::text, ''), false);
END
$$;
