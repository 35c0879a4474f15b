-- The roles an entity plays.
CREATE TABLE kolmo_ven.relacionamento_entidade (
  id_entidade          numeric NOT NULL,
  codigo_tipo_entidade numeric NOT NULL,
  CONSTRAINT relacionamento_entidade_pk PRIMARY KEY (id_entidade, codigo_tipo_entidade)
);
