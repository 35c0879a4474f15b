-- Further payment conditions a participant accepts.
CREATE SEQUENCE kolmo_mat.sq_cotacao_compra_forma_pagar;

CREATE TABLE kolmo_mat.cotacao_compra_forma_pagar (
  id_cotacao_compra_forma_pagar numeric NOT NULL DEFAULT nextval('kolmo_mat.sq_cotacao_compra_forma_pagar'),
  id_cotacao_compra_fornecedor  numeric NOT NULL,
  id_condicao_pagamento_compra  numeric NOT NULL,
  CONSTRAINT cotacao_compra_forma_pagar_pk PRIMARY KEY (id_cotacao_compra_forma_pagar)
);

CREATE INDEX cotacao_compra_forma_pagar_fornecedor ON kolmo_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor);
