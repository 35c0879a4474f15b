-- Subject and message templates of a notification process.
CREATE SEQUENCE kolmo.sq_auto_texto;

CREATE TABLE kolmo.auto_texto (
  id_auto_texto           numeric      NOT NULL DEFAULT nextval('kolmo.sq_auto_texto'),
  id_processo_notificacao numeric      NOT NULL,
  nome                    varchar(100) NOT NULL,
  assunto                 varchar(500),
  mensagem                text,
  CONSTRAINT auto_texto_pk PRIMARY KEY (id_auto_texto)
);
