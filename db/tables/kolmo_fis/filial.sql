-- Branches: codigo_empresa_filial is a branch of the head office codigo_empresa.
CREATE TABLE kolmo_fis.filial (
  codigo_empresa        numeric NOT NULL,
  codigo_empresa_filial numeric NOT NULL,
  CONSTRAINT filial_pk PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
