-- Approval levels of a company; imprime = 1 prints the general conditions on orders.
CREATE SEQUENCE kolmo_mat.sq_alcada;

CREATE TABLE kolmo_mat.alcada (
  id_alcada      numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_alcada'),
  codigo_empresa numeric      NOT NULL,
  descricao      varchar(100),
  valor_limite   numeric,
  imprime        numeric(1)   NOT NULL DEFAULT 0 CHECK (imprime IN (0, 1)),
  CONSTRAINT alcada_pk PRIMARY KEY (id_alcada)
);
