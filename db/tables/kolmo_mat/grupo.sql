-- Material groups inside a family, with their consumption accounts.
CREATE TABLE kolmo_mat.grupo (
  codigo_familia               numeric      NOT NULL,
  codigo_grupo                 numeric      NOT NULL,
  nome                         varchar(100) NOT NULL,
  codigo_empenho               numeric,
  permite_todas_contas_consumo numeric(1)   NOT NULL DEFAULT 0,
  conta_contabil               numeric,
  ativo                        numeric(1)   NOT NULL DEFAULT 1,
  CONSTRAINT grupo_pk PRIMARY KEY (codigo_familia, codigo_grupo)
);
