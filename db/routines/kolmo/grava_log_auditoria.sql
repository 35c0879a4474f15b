-- Writes one audit line for the current user; a failure to write it is swallowed, so that an
-- audit problem never stops the user's work.
CREATE FUNCTION kolmo.grava_log_auditoria(p_form varchar, p_action varchar, p_log varchar) RETURNS void
LANGUAGE plpgsql
AS $$
BEGIN
  BEGIN
    INSERT INTO kolmo.log_kolmo (usuario, data, form, action, observacao)
    VALUES (upper(current_user), kolmo.sysdate(), p_form, p_action, p_log);
  EXCEPTION WHEN others THEN
    NULL;
  END;
END
$$;
