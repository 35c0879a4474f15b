-- The server clock. kolmo.sysdate() is the local date and time at the start of the current
-- statement, to the second; a session may freeze it (tests do) with kolmo.congela_relogio.
CREATE FUNCTION kolmo.sysdate() RETURNS timestamp(0)
  LANGUAGE sql STABLE PARALLEL SAFE
  AS $$
    SELECT COALESCE(NULLIF(current_setting('kolmo.relogio_congelado', true), '')::timestamp(0),
                    statement_timestamp()::timestamp(0))
  $$;

-- Freezes this session's server clock at the given instant (NULL unfreezes it).
CREATE FUNCTION kolmo.congela_relogio(p_instante timestamp) RETURNS void
  LANGUAGE sql VOLATILE
  AS $$ SELECT set_config('kolmo.relogio_congelado', COALESCE(p_instante::text, ''), false) $$;
