-- Answers given in approval workflows; id_tabela_base 2 is the purchase order, chave its
-- sequencial_ordem_compra, resposta 'A' an approval.
CREATE SEQUENCE kolmo_ger.sq_historico_workflow;

CREATE TABLE kolmo_ger.historico_workflow (
  id_historico_workflow numeric      NOT NULL DEFAULT nextval('kolmo_ger.sq_historico_workflow'),
  id_tabela_base        numeric      NOT NULL,
  chave                 numeric      NOT NULL,
  resposta              varchar(1)   NOT NULL,
  usuario               varchar(128) NOT NULL,
  data                  timestamp(0) NOT NULL,
  CONSTRAINT historico_workflow_pk PRIMARY KEY (id_historico_workflow)
);

CREATE INDEX historico_workflow_chave ON kolmo_ger.historico_workflow (id_tabela_base, chave);
