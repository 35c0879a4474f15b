-- Companies of the group, with their buyer's address and mail settings.
CREATE TABLE kolmo_fis.empresa (
  codigo_empresa                numeric      NOT NULL,
  razao_social                  varchar(150) NOT NULL,
  nome_fantasia                 varchar(150),
  endereco                      varchar(150),
  numero                        varchar(10),
  bairro                        varchar(60),
  cep                           varchar(10),
  codigo_cidade                 numeric,
  cidade                        varchar(60),
  uf                            varchar(2),
  fone                          varchar(15),
  fax                           varchar(15),
  cgc                           varchar(20),
  inscricao_estadual            varchar(20),
  e_mail_comprador              varchar(150),
  smtp                          varchar(150),
  porta                         numeric,
  pop3                          varchar(150),
  e_mail                        varchar(150),
  possui_conexao_segura_ssl     numeric(1)   NOT NULL DEFAULT 0,
  utiliza_autenticacao_servidor numeric(1)   NOT NULL DEFAULT 0,
  senha_autenticacao            varchar(100),  -- kept for the old readers; we never store a password here
  gravar_senha_autenticacao     numeric(1)   NOT NULL DEFAULT 0,
  logotipo                      bytea,
  CONSTRAINT empresa_pk PRIMARY KEY (codigo_empresa)
);
