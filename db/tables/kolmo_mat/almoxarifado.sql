-- Warehouses of a company.
CREATE TABLE kolmo_mat.almoxarifado (
  codigo_almoxarifado numeric      NOT NULL,
  codigo_empresa      numeric      NOT NULL,
  nome                varchar(100) NOT NULL,
  codigo_objeto_custo numeric,
  ativo               numeric(1)   NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  CONSTRAINT almoxarifado_pk PRIMARY KEY (codigo_almoxarifado)
);
