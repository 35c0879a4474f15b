-- Stock account of a material group per company.
CREATE TABLE kolmo_mat.grupo_conta_contabil (
  codigo_empresa numeric NOT NULL,
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  conta_estoque  numeric NOT NULL,
  CONSTRAINT grupo_conta_contabil_pk PRIMARY KEY (codigo_empresa, codigo_familia, codigo_grupo)
);
