-- Suppliers registered for a material family and group.
CREATE TABLE kolmo_mat.grupo_fornecedor (
  codigo_familia    numeric NOT NULL,
  codigo_grupo      numeric NOT NULL,
  codigo_fornecedor numeric NOT NULL,
  CONSTRAINT grupo_fornecedor_pk PRIMARY KEY (codigo_familia, codigo_grupo, codigo_fornecedor)
);
