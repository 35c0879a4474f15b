-- Settlement types of payments.
CREATE TABLE kolmo_fin.tipo_baixa (
  codigo_tipo_baixa numeric      NOT NULL,
  descricao         varchar(100) NOT NULL,
  CONSTRAINT tipo_baixa_pk PRIMARY KEY (codigo_tipo_baixa)
);
