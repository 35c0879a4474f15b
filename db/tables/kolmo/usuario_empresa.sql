-- Companies a user may work with. A user without rows here may work with every company.
CREATE TABLE kolmo.usuario_empresa (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric NOT NULL,
  CONSTRAINT usuario_empresa_pk PRIMARY KEY (usuario, codigo_empresa)
);
