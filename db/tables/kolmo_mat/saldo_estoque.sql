-- Monthly stock movement of a material in a warehouse.
CREATE TABLE kolmo_mat.saldo_estoque (
  codigo_material     numeric      NOT NULL,
  codigo_almoxarifado numeric      NOT NULL,
  mes                 timestamp(0) NOT NULL,
  quantidade_entrada  numeric      NOT NULL DEFAULT 0,
  quantidade_saida    numeric      NOT NULL DEFAULT 0,
  saldo               numeric      NOT NULL DEFAULT 0,
  CONSTRAINT saldo_estoque_pk PRIMARY KEY (codigo_material, codigo_almoxarifado, mes)
);
