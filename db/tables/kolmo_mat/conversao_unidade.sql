-- Units in which a material may be bought: fator_conversao base units make one unit;
-- the row with unidade_default = 1 is the material's default request unit.
CREATE TABLE kolmo_mat.conversao_unidade (
  codigo_material          numeric    NOT NULL,
  unidade_medida_conversao varchar(6) NOT NULL,
  fator_conversao          numeric    NOT NULL CHECK (fator_conversao > 0),
  unidade_default          numeric(1) NOT NULL DEFAULT 0 CHECK (unidade_default IN (0, 1)),
  CONSTRAINT conversao_unidade_pk PRIMARY KEY (codigo_material, unidade_medida_conversao)
);

CREATE UNIQUE INDEX conversao_unidade_um_default ON kolmo_mat.conversao_unidade (codigo_material)
  WHERE unidade_default = 1;
