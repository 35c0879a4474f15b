-- Purchase release of a material over a period: compra = 1 lets it be bought.
CREATE SEQUENCE kolmo_mat.sq_identificacao;

CREATE TABLE kolmo_mat.identificacao (
  id_identificacao numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_identificacao'),
  codigo_material  numeric      NOT NULL,
  data_inicial     timestamp(0) NOT NULL,
  data_final       timestamp(0),
  confirma         numeric(1),
  compra           numeric(1),
  CONSTRAINT identificacao_pk PRIMARY KEY (id_identificacao)
);

CREATE INDEX identificacao_material ON kolmo_mat.identificacao (codigo_material);
