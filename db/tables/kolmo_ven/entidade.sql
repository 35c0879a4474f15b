-- Entities: every person or company the ERP deals with; suppliers, customers and employees are roles.
CREATE SEQUENCE kolmo_ven.sq_entidade;

CREATE TABLE kolmo_ven.entidade (
  id_entidade     numeric      NOT NULL DEFAULT nextval('kolmo_ven.sq_entidade'),
  codigo_entidade numeric,
  nome            varchar(150) NOT NULL,
  fantasia        varchar(150),
  cgc             varchar(20),
  fone            varchar(15),
  fax             varchar(15),
  e_mail          varchar(150),
  ativa           numeric(1)   NOT NULL DEFAULT 1 CHECK (ativa IN (0, 1)),
  CONSTRAINT entidade_pk PRIMARY KEY (id_entidade),
  CONSTRAINT entidade_codigo_uk UNIQUE (codigo_entidade)
);
