-- Material types covered by a supplier's homologation.
CREATE TABLE kolmo_mat.brc_homolog_fornec_material (
  id_homolog_fornec_material numeric NOT NULL,
  id_homolog_fornecedor      numeric NOT NULL,
  id_tipo_material_brc       numeric NOT NULL,
  CONSTRAINT brc_homolog_fornec_material_pk PRIMARY KEY (id_homolog_fornec_material),
  CONSTRAINT brc_homolog_fornec_material_uk UNIQUE (id_homolog_fornecedor, id_tipo_material_brc)
);
