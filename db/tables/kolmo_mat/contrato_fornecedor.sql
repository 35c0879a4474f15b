-- Supply contracts: fixed terms and prices of a supplier for a company until data_validade.
CREATE SEQUENCE kolmo_mat.sq_contrato_fornecedor;

CREATE TABLE kolmo_mat.contrato_fornecedor (
  id_contrato_fornecedor       numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_contrato_fornecedor'),
  codigo_fornecedor            numeric      NOT NULL,
  codigo_empresa               numeric      NOT NULL,
  data_validade                timestamp(0) NOT NULL,
  tipo_frete                   varchar(1)   NOT NULL DEFAULT 'C' CHECK (tipo_frete IN ('C', 'F', 'R')),
  prazo_entrega                numeric      NOT NULL DEFAULT 0,
  id_condicao_pagamento_compra numeric,
  sequencial_local_entrega     numeric,
  CONSTRAINT contrato_fornecedor_pk PRIMARY KEY (id_contrato_fornecedor)
);

CREATE INDEX contrato_fornecedor_fornecedor ON kolmo_mat.contrato_fornecedor (codigo_fornecedor, codigo_empresa, data_validade);
