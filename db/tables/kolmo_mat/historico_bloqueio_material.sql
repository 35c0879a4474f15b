-- Blocking history of a material: tipo 'B' blocked, 'D' released; the newest row holds.
CREATE SEQUENCE kolmo_mat.sq_historico_bloqueio_material;

CREATE TABLE kolmo_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_historico_bloqueio_material'),
  codigo_material                numeric      NOT NULL,
  data                           timestamp(0) NOT NULL,
  tipo                           varchar(1)   NOT NULL,
  usuario                        varchar(128),
  CONSTRAINT historico_bloqueio_material_pk PRIMARY KEY (id_historico_bloqueio_material)
);

CREATE INDEX historico_bloqueio_material_material ON kolmo_mat.historico_bloqueio_material (codigo_material, data);
