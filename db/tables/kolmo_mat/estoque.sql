-- Stock rows: a material kept in a warehouse.
CREATE TABLE kolmo_mat.estoque (
  codigo_material          numeric    NOT NULL,
  codigo_almoxarifado      numeric    NOT NULL,
  codigo_unidade_medida    varchar(6) NOT NULL,
  id_endereco_almoxarifado numeric,
  quantidade               numeric    NOT NULL DEFAULT 0,
  ativo                    numeric(1) NOT NULL DEFAULT 1 CHECK (ativo IN (0, 1)),
  CONSTRAINT estoque_pk PRIMARY KEY (codigo_material, codigo_almoxarifado)
);

CREATE INDEX estoque_almoxarifado ON kolmo_mat.estoque (codigo_almoxarifado);
