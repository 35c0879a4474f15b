-- Currencies and other indexes; cifra is the currency symbol.
CREATE TABLE kolmo_fin.indice (
  codigo_indice numeric     NOT NULL,
  descricao     varchar(60) NOT NULL,
  cifra         varchar(5),
  CONSTRAINT indice_pk PRIMARY KEY (codigo_indice)
);
