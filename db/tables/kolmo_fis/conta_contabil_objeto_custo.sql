-- Cost objects an account may be charged with.
CREATE TABLE kolmo_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric NOT NULL,
  codigo_objeto_custo   numeric NOT NULL,
  CONSTRAINT conta_contabil_objeto_custo_pk PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);
