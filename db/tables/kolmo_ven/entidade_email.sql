-- E-mail addresses of an entity by type ('CP' purchasing, 'FI' finance, 'PE' personal...).
CREATE SEQUENCE kolmo_ven.sq_entidade_email;

CREATE TABLE kolmo_ven.entidade_email (
  id_entidade_email numeric      NOT NULL DEFAULT nextval('kolmo_ven.sq_entidade_email'),
  id_entidade       numeric      NOT NULL,
  tipo_mail         varchar(2),
  email             varchar(150) NOT NULL,
  CONSTRAINT entidade_email_pk PRIMARY KEY (id_entidade_email)
);

CREATE INDEX entidade_email_entidade ON kolmo_ven.entidade_email (id_entidade, tipo_mail);
