-- Approvals given to a purchase order.
CREATE SEQUENCE kolmo_mat.sq_aprovacao_ordem_compra;

CREATE TABLE kolmo_mat.aprovacao_ordem_compra (
  id_aprovacao_ordem_compra numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_aprovacao_ordem_compra'),
  sequencial_ordem_compra   numeric      NOT NULL,
  codigo_funcionario        numeric,
  usuario                   varchar(128) NOT NULL,
  data                      timestamp(0) NOT NULL,
  CONSTRAINT aprovacao_ordem_compra_pk PRIMARY KEY (id_aprovacao_ordem_compra)
);

CREATE INDEX aprovacao_ordem_compra_ordem ON kolmo_mat.aprovacao_ordem_compra (sequencial_ordem_compra, data);
