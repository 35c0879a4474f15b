-- Units of measure.
CREATE TABLE kolmo_mat.unidade_medida (
  codigo_unidade_medida varchar(6)  NOT NULL,
  descricao             varchar(60) NOT NULL,
  CONSTRAINT unidade_medida_pk PRIMARY KEY (codigo_unidade_medida)
);
