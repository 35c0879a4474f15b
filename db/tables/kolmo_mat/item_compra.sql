-- Item of a purchase order; quantidade_recebida grows as deliveries arrive.
CREATE SEQUENCE kolmo_mat.sq_item_compra;

CREATE TABLE kolmo_mat.item_compra (
  id_item_compra        numeric     NOT NULL DEFAULT nextval('kolmo_mat.sq_item_compra'),
  ano_ordem_compra      numeric(4)  NOT NULL,
  numero_ordem_compra   numeric     NOT NULL,
  codigo_material       numeric     NOT NULL,
  codigo_unidade_medida varchar(6),
  quantidade            numeric     NOT NULL,
  quantidade_recebida   numeric     NOT NULL DEFAULT 0,
  valor_unitario        numeric     NOT NULL DEFAULT 0,
  valor_total           numeric     NOT NULL DEFAULT 0,
  percentual_icms       numeric     NOT NULL DEFAULT 0,
  percentual_ipi        numeric     NOT NULL DEFAULT 0,
  valor_icms_st         numeric,
  marca                 varchar(100),
  aprovado              numeric(1)  NOT NULL DEFAULT 1 CHECK (aprovado IN (0, 1)),
  CONSTRAINT item_compra_pk PRIMARY KEY (id_item_compra)
);

CREATE INDEX item_compra_ordem ON kolmo_mat.item_compra (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX item_compra_material ON kolmo_mat.item_compra (codigo_material);
