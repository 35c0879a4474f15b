-- Credits a supplier owes the company (from returned goods); pending while data_identificacao is NULL.
CREATE SEQUENCE kolmo_fin.sq_credito_pagar;

CREATE TABLE kolmo_fin.credito_pagar (
  id_credito_pagar      numeric      NOT NULL DEFAULT nextval('kolmo_fin.sq_credito_pagar'),
  codigo_fornecedor     numeric      NOT NULL,
  codigo_tipo_baixa     numeric,
  id_nota_devolucao     numeric,
  data                  timestamp(0) NOT NULL,
  valor                 numeric      NOT NULL CHECK (valor > 0),
  data_identificacao    timestamp(0),
  usuario_identificacao varchar(128),
  CONSTRAINT credito_pagar_pk PRIMARY KEY (id_credito_pagar)
);

CREATE INDEX credito_pagar_fornecedor_pendente ON kolmo_fin.credito_pagar (codigo_fornecedor)
  WHERE data_identificacao IS NULL;
