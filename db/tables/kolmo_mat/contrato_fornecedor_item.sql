-- Contract prices per material.
CREATE SEQUENCE kolmo_mat.sq_contrato_fornecedor_item;

CREATE TABLE kolmo_mat.contrato_fornecedor_item (
  id_contrato_fornecedor_item numeric NOT NULL DEFAULT nextval('kolmo_mat.sq_contrato_fornecedor_item'),
  id_contrato_fornecedor      numeric NOT NULL,
  codigo_material             numeric NOT NULL,
  valor_unitario              numeric NOT NULL,
  valor_imposto               numeric NOT NULL DEFAULT 0,
  CONSTRAINT contrato_fornecedor_item_pk PRIMARY KEY (id_contrato_fornecedor_item),
  CONSTRAINT contrato_fornecedor_item_uk UNIQUE (id_contrato_fornecedor, codigo_material)
);

CREATE INDEX contrato_fornecedor_item_material ON kolmo_mat.contrato_fornecedor_item (codigo_material);
