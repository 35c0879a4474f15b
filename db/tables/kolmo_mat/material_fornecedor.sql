-- Suppliers registered for a material, with the name the supplier gives it.
CREATE TABLE kolmo_mat.material_fornecedor (
  codigo_material          numeric      NOT NULL,
  codigo_fornecedor        numeric      NOT NULL,
  nome_material_fornecedor varchar(500),
  CONSTRAINT material_fornecedor_pk PRIMARY KEY (codigo_material, codigo_fornecedor)
);
