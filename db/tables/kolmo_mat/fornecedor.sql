-- Suppliers; situacao 'A' is active, 'B' blocked; tipo_pessoa 'J' company, 'F' person.
CREATE TABLE kolmo_mat.fornecedor (
  codigo_fornecedor   numeric      NOT NULL,
  razao_social        varchar(150) NOT NULL,
  nome_fantasia       varchar(150),
  tipo_pessoa         varchar(1)   NOT NULL DEFAULT 'J',
  cgc                 varchar(20),
  inscricao_estadual  varchar(20),
  endereco            varchar(150),
  numero              varchar(10),
  bairro              varchar(60),
  cidade              varchar(60),
  uf                  varchar(2),
  cep                 varchar(10),
  fone                varchar(15),
  fax                 varchar(15),
  e_mail              varchar(150),
  nome_vendedor       varchar(100),
  id_entidade         numeric      NOT NULL,
  forma_envio_cotacao varchar(1),
  situacao            varchar(1)   NOT NULL DEFAULT 'A',
  CONSTRAINT fornecedor_pk PRIMARY KEY (codigo_fornecedor)
);

CREATE INDEX fornecedor_entidade ON kolmo_mat.fornecedor (id_entidade);
