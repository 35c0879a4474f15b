-- E-mail queue: rows with enviado = 0 wait for the mail dispatcher (src/mailer). The dispatcher
-- counts its attempts on the row; after the last one allowed the row is marked falhou = 1 and is
-- never tried again, keeping the server's answer for whoever looks into it.
CREATE SEQUENCE kolmo.sq_notificacao;

CREATE TABLE kolmo.notificacao (
  id_notificacao          numeric       NOT NULL DEFAULT nextval('kolmo.sq_notificacao'),
  id_processo_notificacao numeric       NOT NULL,
  data_criacao            timestamp(0)  NOT NULL DEFAULT kolmo.sysdate(),
  usuario_criacao         varchar(128)  NOT NULL DEFAULT upper(current_user),
  tipo                    varchar(1)    NOT NULL DEFAULT 'E',
  remetente               varchar(255),
  destinatario            varchar(4000),
  assunto                 varchar(500),
  mensagem                text,
  enviado                 numeric(1)    NOT NULL DEFAULT 0 CHECK (enviado IN (0, 1)),
  data_envio              timestamp(0),
  tabela                  varchar(100),
  chave                   varchar(100),
  codigo_empresa          numeric,
  tentativas              numeric(5)    NOT NULL DEFAULT 0 CHECK (tentativas >= 0),
  data_ultima_tentativa   timestamp(0),
  resposta_servidor       varchar(4000),
  falhou                  numeric(1)    NOT NULL DEFAULT 0 CHECK (falhou IN (0, 1)),
  CONSTRAINT notificacao_pk PRIMARY KEY (id_notificacao)
);

-- What the dispatcher looks for: unsent rows that have not given up.
CREATE INDEX notificacao_pendente ON kolmo.notificacao (id_notificacao) WHERE enviado = 0 AND falhou = 0;
