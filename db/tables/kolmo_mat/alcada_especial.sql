-- Special approval levels per material family and group; imprime_condicoes = 1 prints the
-- company's conditions for orders with such materials.
CREATE SEQUENCE kolmo_mat.sq_alcada_especial;

CREATE TABLE kolmo_mat.alcada_especial (
  id_alcada_especial numeric    NOT NULL DEFAULT nextval('kolmo_mat.sq_alcada_especial'),
  codigo_empresa     numeric    NOT NULL,
  codigo_familia     numeric    NOT NULL,
  codigo_grupo       numeric    NOT NULL,
  imprime_condicoes  numeric(1) NOT NULL DEFAULT 0 CHECK (imprime_condicoes IN (0, 1)),
  CONSTRAINT alcada_especial_pk PRIMARY KEY (id_alcada_especial)
);
