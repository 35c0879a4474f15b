-- Food-safety (BRC) material types; a material with a type is traced.
CREATE TABLE kolmo_mat.brc_tipo_material (
  id_tipo_material_brc numeric      NOT NULL,
  descricao            varchar(100) NOT NULL,
  CONSTRAINT brc_tipo_material_pk PRIMARY KEY (id_tipo_material_brc)
);
