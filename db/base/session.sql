-- Identifies the current database session: backend pid and its start time, so that a later
-- session that happens to reuse the pid never sees rows of a dead one. Both come from the
-- backend itself on every call, never from a setting: a session cannot pass itself off as
-- another. The search path is fixed so that no object of the caller's choosing takes part.
CREATE FUNCTION kolmo.sessao_atual() RETURNS text
  LANGUAGE sql STABLE PARALLEL RESTRICTED
  SET search_path = pg_catalog, pg_temp
  AS $$
  SELECT pg_backend_pid()::text || '@' || extract(epoch FROM a.backend_start)::text
    FROM pg_stat_get_activity(pg_backend_pid()) a
$$;

-- Session hand-over rows: written by the host program on its connection, read and deleted by
-- the module on the same connection. Private to the session, so that two workstations starting
-- at the same moment never read each other's parameters.
CREATE UNLOGGED TABLE kolmo.kolmo_session_sessao (
  sessao  text NOT NULL DEFAULT kolmo.sessao_atual(),
  name    varchar(200) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX kolmo_session_sessao_sessao ON kolmo.kolmo_session_sessao (sessao);

CREATE VIEW kolmo.kolmo_session AS
  SELECT name, c_value, n_value
    FROM kolmo.kolmo_session_sessao
   WHERE sessao = (SELECT kolmo.sessao_atual());

-- Key lists: many values passed into one statement, private to the session in the same way.
CREATE UNLOGGED TABLE kolmo.clausula_in_sessao (
  sessao   text NOT NULL DEFAULT kolmo.sessao_atual(),
  chave    integer NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX clausula_in_sessao_chave ON kolmo.clausula_in_sessao (sessao, chave);

CREATE VIEW kolmo.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM kolmo.clausula_in_sessao
   WHERE sessao = (SELECT kolmo.sessao_atual());

-- The views above are the way in; an application user who goes to the tables themselves still
-- reaches only the rows of its own session.
ALTER TABLE kolmo.kolmo_session_sessao ENABLE ROW LEVEL SECURITY;
CREATE POLICY sessao_propria ON kolmo.kolmo_session_sessao
  USING (sessao = (SELECT kolmo.sessao_atual()));

ALTER TABLE kolmo.clausula_in_sessao ENABLE ROW LEVEL SECURITY;
CREATE POLICY sessao_propria ON kolmo.clausula_in_sessao
  USING (sessao = (SELECT kolmo.sessao_atual()));
