-- Customers (an entity role).
CREATE TABLE kolmo_fin.cliente (
  codigo_cliente numeric      NOT NULL,
  id_entidade    numeric      NOT NULL,
  razao_social   varchar(150) NOT NULL,
  nome_fantazia  varchar(150),
  fone           varchar(15),
  fax            varchar(15),
  e_mail         varchar(150),
  CONSTRAINT cliente_pk PRIMARY KEY (codigo_cliente)
);

CREATE INDEX cliente_entidade ON kolmo_fin.cliente (id_entidade);
