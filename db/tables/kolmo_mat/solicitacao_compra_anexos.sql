-- Documents attached to a purchase request.
CREATE SEQUENCE kolmo_mat.sq_solicitacao_compra_anexos;

CREATE TABLE kolmo_mat.solicitacao_compra_anexos (
  id_solicitacao_compra_anexos numeric       NOT NULL DEFAULT nextval('kolmo_mat.sq_solicitacao_compra_anexos'),
  ano_solicitacao              numeric(4)    NOT NULL,
  numero_solicitacao           numeric       NOT NULL,
  nome_arquivo                 varchar(255)  NOT NULL,
  observacao                   varchar(500),
  anexo                        bytea,
  enviar_fornecedor            numeric(1)    NOT NULL DEFAULT 1 CHECK (enviar_fornecedor IN (0, 1)),
  usuario                      varchar(128),
  data                         timestamp(0),
  CONSTRAINT solicitacao_compra_anexos_pk PRIMARY KEY (id_solicitacao_compra_anexos)
);

CREATE INDEX solicitacao_compra_anexos_solicitacao ON kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao);
