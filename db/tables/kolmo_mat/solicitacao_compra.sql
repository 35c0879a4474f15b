-- Purchase request: one quantity of one material for one company, pulled into a process.
CREATE SEQUENCE kolmo_mat.sq_solicitacao_compra;
CREATE SEQUENCE kolmo_mat.sq_id_solicitacao_compra;

CREATE TABLE kolmo_mat.solicitacao_compra (
  ano_solicitacao               numeric(4)    NOT NULL,
  numero_solicitacao            numeric       NOT NULL,
  id_solicitacao_compra         numeric       NOT NULL DEFAULT nextval('kolmo_mat.sq_id_solicitacao_compra'),
  codigo_empresa                numeric       NOT NULL,
  tipo                          numeric(1)    NOT NULL DEFAULT 1 CHECK (tipo IN (1, 2)),
  forma                         numeric       NOT NULL DEFAULT 1,
  data                          timestamp(0)  NOT NULL,
  codigo_material               numeric       NOT NULL,
  quantidade                    numeric       NOT NULL CHECK (quantidade > 0),
  codigo_unidade_medida         varchar(6),
  marca                         varchar(100),
  observacao                    varchar(1024),
  uso_interno                   varchar(250),
  previsao_entrega              timestamp(0),
  prioridade                    numeric(1)    NOT NULL DEFAULT 0 CHECK (prioridade IN (0, 1)),
  codigo_almoxarifado           numeric,
  codigo_funcionario            numeric,
  codigo_usuario                varchar(128),
  codigo_objeto_custo_orcamento numeric,
  codigo_objeto_custo           numeric,
  codigo_empenho                numeric,
  sequencial_ordem_servico      numeric,
  aprovado                      varchar(1)    NOT NULL DEFAULT 'P' CHECK (aprovado IN ('P', 'S', 'N')),
  data_aprovacao                timestamp(0),
  autorizante                   varchar(128),
  ano_processo                  numeric(4),
  numero_processo               numeric,
  data_baixa                    timestamp(0),
  usuario_baixa                 varchar(128),
  id_item_compra                numeric,
  CONSTRAINT solicitacao_compra_pk PRIMARY KEY (ano_solicitacao, numero_solicitacao),
  CONSTRAINT solicitacao_compra_id_uk UNIQUE (id_solicitacao_compra)
);

-- The map reads the requests of a process by material; the request dialog reads pending ones.
CREATE INDEX solicitacao_compra_processo ON kolmo_mat.solicitacao_compra (ano_processo, numero_processo, codigo_material);
CREATE INDEX solicitacao_compra_pendente ON kolmo_mat.solicitacao_compra (codigo_empresa, codigo_material)
  WHERE numero_processo IS NULL;
CREATE INDEX solicitacao_compra_item_compra ON kolmo_mat.solicitacao_compra (id_item_compra);
