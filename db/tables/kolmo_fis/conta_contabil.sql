-- Chart of accounts of a company; an account with sub-accounts is not a leaf.
CREATE TABLE kolmo_fis.conta_contabil (
  codigo_conta_contabil          numeric      NOT NULL,
  codigo_empresa                 numeric      NOT NULL,
  conta                          numeric      NOT NULL,
  descricao                      varchar(150) NOT NULL,
  codigo_conta_contabil_superior numeric,
  possui_centro_custo            numeric(1)   NOT NULL DEFAULT 0,
  CONSTRAINT conta_contabil_pk PRIMARY KEY (codigo_conta_contabil)
);

CREATE INDEX conta_contabil_conta ON kolmo_fis.conta_contabil (conta, codigo_empresa);
CREATE INDEX conta_contabil_superior ON kolmo_fis.conta_contabil (codigo_conta_contabil_superior);
