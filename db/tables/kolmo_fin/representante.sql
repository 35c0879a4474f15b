-- Sales representatives (an entity role).
CREATE TABLE kolmo_fin.representante (
  codigo_representante numeric      NOT NULL,
  id_entidade          numeric      NOT NULL,
  razao_social         varchar(150) NOT NULL,
  nome_fantasia        varchar(150),
  fone                 varchar(15),
  fax                  varchar(15),
  e_mail               varchar(150),
  CONSTRAINT representante_pk PRIMARY KEY (codigo_representante)
);

CREATE INDEX representante_entidade ON kolmo_fin.representante (id_entidade);
