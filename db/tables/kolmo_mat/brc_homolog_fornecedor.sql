-- Food-safety homologations of a supplier, in force from data_inicial to data_final.
CREATE TABLE kolmo_mat.brc_homolog_fornecedor (
  id_homolog_fornecedor numeric      NOT NULL,
  codigo_fornecedor     numeric      NOT NULL,
  data_inicial          timestamp(0) NOT NULL,
  data_final            timestamp(0) NOT NULL,
  CONSTRAINT brc_homolog_fornecedor_pk PRIMARY KEY (id_homolog_fornecedor),
  CONSTRAINT brc_homolog_fornecedor_periodo CHECK (data_inicial <= data_final)
);

CREATE INDEX brc_homolog_fornecedor_fornecedor ON kolmo_mat.brc_homolog_fornecedor (codigo_fornecedor, data_final);
