-- Actions barred to a user on a screen (1 = barred). No row: nothing barred.
CREATE TABLE kolmo.direito_usuario (
  usuario   varchar(30) NOT NULL,
  tela      varchar(60) NOT NULL,
  no_insert numeric(1) NOT NULL DEFAULT 0 CHECK (no_insert IN (0, 1)),
  no_update numeric(1) NOT NULL DEFAULT 0 CHECK (no_update IN (0, 1)),
  no_delete numeric(1) NOT NULL DEFAULT 0 CHECK (no_delete IN (0, 1)),
  CONSTRAINT direito_usuario_pk PRIMARY KEY (usuario, tela)
);
