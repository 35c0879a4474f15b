-- Goods-return notes: the return that gives the company a credit with the supplier.
CREATE SEQUENCE kolmo_mat.sq_nota_devolucao;

CREATE TABLE kolmo_mat.nota_devolucao (
  id_nota_devolucao     numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_nota_devolucao'),
  sequencial_nota_saida numeric      NOT NULL,
  codigo_fornecedor     numeric      NOT NULL,
  data                  timestamp(0) NOT NULL,
  CONSTRAINT nota_devolucao_pk PRIMARY KEY (id_nota_devolucao)
);
