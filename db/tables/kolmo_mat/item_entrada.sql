-- Lines of an incoming invoice; quantidade_conversao is the quantity in the material's base unit.
CREATE SEQUENCE kolmo_mat.sq_item_entrada;

CREATE TABLE kolmo_mat.item_entrada (
  sequencial_item_entrada numeric    NOT NULL DEFAULT nextval('kolmo_mat.sq_item_entrada'),
  sequencial_nota_entrada numeric    NOT NULL,
  codigo_material         numeric    NOT NULL,
  codigo_unidade_medida   varchar(6),
  quantidade              numeric    NOT NULL,
  quantidade_conversao    numeric    NOT NULL DEFAULT 0,
  valor_unitario          numeric    NOT NULL DEFAULT 0,
  valor_total             numeric    NOT NULL DEFAULT 0,
  CONSTRAINT item_entrada_pk PRIMARY KEY (sequencial_item_entrada)
);

CREATE INDEX item_entrada_nota ON kolmo_mat.item_entrada (sequencial_nota_entrada);
CREATE INDEX item_entrada_material ON kolmo_mat.item_entrada (codigo_material);
