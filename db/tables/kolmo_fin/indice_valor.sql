-- Daily value of one unit of an index in the company's currency.
CREATE TABLE kolmo_fin.indice_valor (
  codigo_indice numeric      NOT NULL,
  data          timestamp(0) NOT NULL,
  valor         numeric      NOT NULL CHECK (valor > 0),
  CONSTRAINT indice_valor_pk PRIMARY KEY (codigo_indice, data)
);
