-- Carriers (an entity role).
CREATE TABLE kolmo_ven.transportadora (
  codigo_transportadora numeric      NOT NULL,
  id_entidade           numeric      NOT NULL,
  razao_social          varchar(150) NOT NULL,
  telefone              varchar(15),
  fax                   varchar(15),
  CONSTRAINT transportadora_pk PRIMARY KEY (codigo_transportadora)
);

CREATE INDEX transportadora_entidade ON kolmo_ven.transportadora (id_entidade);
