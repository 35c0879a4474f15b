-- Expense commitments (consumption accounts).
CREATE TABLE kolmo_ger.empenho (
  codigo_empenho           numeric      NOT NULL,
  descricao                varchar(150) NOT NULL,
  ativo                    numeric(1)   NOT NULL DEFAULT 1,
  tipo_empenho_financeiro  numeric(1)   NOT NULL DEFAULT 0,
  CONSTRAINT empenho_pk PRIMARY KEY (codigo_empenho)
);
