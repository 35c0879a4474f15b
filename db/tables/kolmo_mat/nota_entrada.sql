-- Incoming invoices (receipts of purchased goods).
CREATE SEQUENCE kolmo_mat.sq_nota_entrada;

CREATE TABLE kolmo_mat.nota_entrada (
  sequencial_nota_entrada numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_nota_entrada'),
  codigo_empresa          numeric      NOT NULL,
  codigo_fornecedor       numeric      NOT NULL,
  numero_nota             numeric      NOT NULL,
  data_emissao            timestamp(0) NOT NULL,
  data_entrada            timestamp(0) NOT NULL,
  CONSTRAINT nota_entrada_pk PRIMARY KEY (sequencial_nota_entrada)
);

CREATE INDEX nota_entrada_fornecedor ON kolmo_mat.nota_entrada (codigo_fornecedor);
