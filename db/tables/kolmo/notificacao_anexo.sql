-- Files attached to a queued e-mail.
CREATE SEQUENCE kolmo.sq_notificacao_anexo;

CREATE TABLE kolmo.notificacao_anexo (
  id_notificacao_anexo numeric      NOT NULL DEFAULT nextval('kolmo.sq_notificacao_anexo'),
  id_notificacao       numeric      NOT NULL,
  nome_arquivo         varchar(255) NOT NULL,
  anexo                bytea,
  CONSTRAINT notificacao_anexo_pk PRIMARY KEY (id_notificacao_anexo)
);

CREATE INDEX notificacao_anexo_notificacao ON kolmo.notificacao_anexo (id_notificacao);
