-- Materials; codigo_unidade_medida is the base unit in which stock is kept.
CREATE TABLE kolmo_mat.material (
  codigo_material       numeric      NOT NULL,
  nome                  varchar(500) NOT NULL,
  codigo_unidade_medida varchar(6)   NOT NULL,
  codigo_familia        numeric,
  codigo_grupo          numeric,
  id_tipo_material_brc  numeric,
  minimo_participante   numeric      NOT NULL DEFAULT 1,
  aplicacao_direta      numeric(1)   NOT NULL DEFAULT 0,
  data_visto            timestamp(0),
  estoque_minimo        numeric      NOT NULL DEFAULT 0,
  lead_time             numeric      NOT NULL DEFAULT 0,
  CONSTRAINT material_pk PRIMARY KEY (codigo_material)
);

CREATE INDEX material_familia_grupo ON kolmo_mat.material (codigo_familia, codigo_grupo);
