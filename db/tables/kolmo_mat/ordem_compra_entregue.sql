-- A delivery (incoming invoice) received against a purchase order.
CREATE SEQUENCE kolmo_mat.sq_ordem_compra_entregue;

CREATE TABLE kolmo_mat.ordem_compra_entregue (
  id_ordem_compra_entregue numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_ordem_compra_entregue'),
  ano_ordem_compra         numeric(4)   NOT NULL,
  numero_ordem_compra      numeric      NOT NULL,
  sequencial_nota_entrada  numeric,
  data_entrega             timestamp(0) NOT NULL,
  CONSTRAINT ordem_compra_entregue_pk PRIMARY KEY (id_ordem_compra_entregue)
);

CREATE INDEX ordem_compra_entregue_ordem ON kolmo_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);
