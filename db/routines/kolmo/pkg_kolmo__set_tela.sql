-- Names the screen the session works on; user rights are read for it.
CREATE PROCEDURE kolmo.pkg_kolmo__set_tela(p_tela varchar)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('kolmo.tela', COALESCE(upper(p_tela), ''), false);
END
$$;
