-- General supply conditions printed on a company's purchase orders.
CREATE TABLE kolmo_mat.condicoes_compra (
  codigo_empresa         numeric       NOT NULL,
  codigo_condicao_compra numeric       NOT NULL,
  descricao              varchar(2000) NOT NULL,
  CONSTRAINT condicoes_compra_pk PRIMARY KEY (codigo_empresa, codigo_condicao_compra)
);
