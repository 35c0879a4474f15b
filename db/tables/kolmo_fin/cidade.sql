-- Cities.
CREATE TABLE kolmo_fin.cidade (
  codigo_cidade numeric     NOT NULL,
  nome          varchar(60) NOT NULL,
  uf            varchar(2)  NOT NULL,
  CONSTRAINT cidade_pk PRIMARY KEY (codigo_cidade)
);
