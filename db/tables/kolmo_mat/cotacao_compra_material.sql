-- Quotation item: what one participant offers for one material of the process.
CREATE SEQUENCE kolmo_mat.sq_cotacao_compra_material;

CREATE TABLE kolmo_mat.cotacao_compra_material (
  id_cotacao_compra_material   numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_cotacao_compra_material'),
  id_cotacao_compra_fornecedor numeric      NOT NULL,
  codigo_material              numeric      NOT NULL,
  codigo_unidade_medida        varchar(6),
  quantidade                   numeric      NOT NULL DEFAULT 0,
  quantidade_compra            numeric      NOT NULL DEFAULT 0,
  valor_unitario               numeric      NOT NULL DEFAULT 0,
  tipo_imposto                 varchar(1)   NOT NULL DEFAULT 'P' CHECK (tipo_imposto IN ('P', 'V')),
  valor_imposto                numeric      NOT NULL DEFAULT 0,
  percentual_icms              numeric      NOT NULL DEFAULT 0,
  valor_icms_st                numeric      NOT NULL DEFAULT 0,
  valor_acrescimo              numeric      NOT NULL DEFAULT 0,
  valor_desconto               numeric      NOT NULL DEFAULT 0,
  valor_total                  numeric      NOT NULL DEFAULT 0,
  prazo_entrega                numeric,
  marca                        varchar(100),
  vencedor                     numeric(1)   NOT NULL DEFAULT 0 CHECK (vencedor IN (0, 1)),
  id_contrato_fornecedor_item  numeric,
  justificativa_quantidade     varchar(500),
  data_justificativa_qtd       timestamp(0),
  usuario_justificativa_qtd    varchar(128),
  CONSTRAINT cotacao_compra_material_pk PRIMARY KEY (id_cotacao_compra_material),
  CONSTRAINT cotacao_compra_material_uk UNIQUE (id_cotacao_compra_fornecedor, codigo_material)
);

CREATE INDEX cotacao_compra_material_material ON kolmo_mat.cotacao_compra_material (codigo_material);
-- Whether a quotation has winners is asked often (the map, every winner routine): only the few
-- winning rows are in this index.
CREATE INDEX cotacao_compra_material_vencedor ON kolmo_mat.cotacao_compra_material (id_cotacao_compra_fornecedor)
  WHERE vencedor = 1;
