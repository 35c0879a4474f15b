-- Wakes the mail dispatchers listening on the channel kolmo_notificacao when e-mails are queued.
-- The notice reaches them when the inserting transaction commits (never for a rolled-back one);
-- one per statement is enough, as a dispatcher reads the whole queue when woken.
CREATE FUNCTION kolmo.avisa_notificacao_nova() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM pg_notify('kolmo_notificacao', '');
  RETURN NULL;
END
$$;

CREATE TRIGGER notificacao_nova
  AFTER INSERT ON kolmo.notificacao
  FOR EACH STATEMENT
  EXECUTE FUNCTION kolmo.avisa_notificacao_nova();
