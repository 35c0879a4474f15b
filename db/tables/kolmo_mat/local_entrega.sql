-- Delivery places; the one with local_default = 1 is proposed for new processes.
CREATE TABLE kolmo_mat.local_entrega (
  sequencial_local_entrega numeric      NOT NULL,
  descricao_local          varchar(100) NOT NULL,
  endereco                 varchar(150),
  bairro                   varchar(60),
  cep                      varchar(10),
  codigo_cidade            numeric,
  cgc                      varchar(20),
  inscricao_estadual       varchar(20),
  local_default            numeric(1)   NOT NULL DEFAULT 0 CHECK (local_default IN (0, 1)),
  CONSTRAINT local_entrega_pk PRIMARY KEY (sequencial_local_entrega)
);

CREATE UNIQUE INDEX local_entrega_um_default ON kolmo_mat.local_entrega ((local_default)) WHERE local_default = 1;
