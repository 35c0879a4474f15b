-- Material groups a database user works with; solicita_compra = 1 lets the user request purchases.
CREATE TABLE kolmo_mat.grupo_usuario (
  usuario         varchar(128) NOT NULL,
  codigo_familia  numeric      NOT NULL,
  codigo_grupo    numeric      NOT NULL,
  solicita_compra numeric(1)   NOT NULL DEFAULT 0 CHECK (solicita_compra IN (0, 1)),
  CONSTRAINT grupo_usuario_pk PRIMARY KEY (usuario, codigo_familia, codigo_grupo)
);
