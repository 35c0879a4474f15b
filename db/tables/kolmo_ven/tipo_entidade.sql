-- Entity roles: 1 customer, 2 representative, 3 supplier, 4 carrier, 7 employee...
CREATE TABLE kolmo_ven.tipo_entidade (
  codigo_tipo_entidade numeric     NOT NULL,
  descricao            varchar(60) NOT NULL,
  CONSTRAINT tipo_entidade_pk PRIMARY KEY (codigo_tipo_entidade)
);
