-- Cost objects.
CREATE TABLE kolmo_ger.objeto_custo (
  codigo_objeto_custo numeric      NOT NULL,
  descricao           varchar(150) NOT NULL,
  ativo               numeric(1)   NOT NULL DEFAULT 1,
  CONSTRAINT objeto_custo_pk PRIMARY KEY (codigo_objeto_custo)
);
