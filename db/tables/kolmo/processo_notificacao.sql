-- Notification processes (2: quotation invitations and purchase orders) and their default sender.
CREATE TABLE kolmo.processo_notificacao (
  id_processo_notificacao numeric      NOT NULL,
  descricao               varchar(100) NOT NULL,
  remetente_default       varchar(255),
  CONSTRAINT processo_notificacao_pk PRIMARY KEY (id_processo_notificacao)
);
