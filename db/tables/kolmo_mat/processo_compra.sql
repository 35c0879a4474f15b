-- Purchase process: one per year and number; its quotation lives in cotacao_compra.
CREATE SEQUENCE kolmo_mat.sq_numero_processo_compra;

CREATE TABLE kolmo_mat.processo_compra (
  ano_processo             numeric(4)   NOT NULL,
  numero_processo          numeric      NOT NULL,
  data_abertura            timestamp(0) NOT NULL,
  data_encerramento        timestamp(0),
  descricao                varchar(200),
  situacao                 varchar(1)   NOT NULL DEFAULT 'D',
  codigo_usuario           varchar(128) NOT NULL DEFAULT upper(current_user),
  codigo_empresa           numeric      NOT NULL,
  sequencial_local_entrega numeric,
  pos_for1                 numeric,
  pos_for2                 numeric,
  pos_for3                 numeric,
  pos_for4                 numeric,
  pos_for5                 numeric,
  redespacho               numeric(1)   NOT NULL DEFAULT 0 CHECK (redespacho IN (0, 1)),
  CONSTRAINT processo_compra_pk PRIMARY KEY (ano_processo, numero_processo)
);

-- The process list reads one company's processes opened within a period.
CREATE INDEX processo_compra_empresa_abertura ON kolmo_mat.processo_compra (codigo_empresa, data_abertura);
