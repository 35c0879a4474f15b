-- Material families.
CREATE TABLE kolmo_mat.familia (
  codigo_familia numeric     NOT NULL,
  nome           varchar(100) NOT NULL,
  CONSTRAINT familia_pk PRIMARY KEY (codigo_familia)
);
