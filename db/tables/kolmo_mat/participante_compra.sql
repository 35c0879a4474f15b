-- Contact person of a supplier in a purchase process.
CREATE TABLE kolmo_mat.participante_compra (
  ano_processo      numeric(4)   NOT NULL,
  numero_processo   numeric      NOT NULL,
  codigo_fornecedor numeric      NOT NULL,
  vendedor          varchar(100),
  CONSTRAINT participante_compra_pk PRIMARY KEY (ano_processo, numero_processo, codigo_fornecedor)
);
