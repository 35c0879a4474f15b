-- Storage addresses inside a warehouse.
CREATE TABLE kolmo_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric      NOT NULL,
  codigo_almoxarifado      numeric      NOT NULL,
  descricao                varchar(100) NOT NULL,
  CONSTRAINT endereco_almoxarifado_pk PRIMARY KEY (id_endereco_almoxarifado)
);
