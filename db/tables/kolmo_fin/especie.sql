-- Species (kinds) of payable titles.
CREATE TABLE kolmo_fin.especie (
  codigo_especie varchar(5)   NOT NULL,
  descricao      varchar(100) NOT NULL,
  CONSTRAINT especie_pk PRIMARY KEY (codigo_especie)
);
