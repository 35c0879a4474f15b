-- Participant: one supplier's quotation inside a process, shown in supplier column `ordem`.
CREATE SEQUENCE kolmo_mat.sq_cotacao_compra_fornecedor;

CREATE TABLE kolmo_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_cotacao_compra_fornecedor'),
  id_cotacao_compra            numeric      NOT NULL,
  codigo_fornecedor            numeric      NOT NULL,
  ordem                        numeric      NOT NULL CHECK (ordem >= 1),
  codigo_moeda                 numeric      NOT NULL DEFAULT 1,
  tipo_frete                   varchar(1)   NOT NULL DEFAULT 'C' CHECK (tipo_frete IN ('C', 'F', 'R')),
  valor_frete                  numeric      NOT NULL DEFAULT 0,
  desconto                     numeric      NOT NULL DEFAULT 0,
  tipo_desconto                varchar(1)   NOT NULL DEFAULT 'P' CHECK (tipo_desconto IN ('P', 'V')),
  acrescimo                    numeric      NOT NULL DEFAULT 0,
  tipo_acrescimo               varchar(1)   NOT NULL DEFAULT 'P' CHECK (tipo_acrescimo IN ('P', 'V')),
  prazo_entrega                numeric      DEFAULT 0,
  data_validade                timestamp(0),
  sequencial_local_entrega     numeric,
  id_condicao_pagamento_compra numeric,
  valor_total                  numeric,
  encerrada                    numeric(1)   NOT NULL DEFAULT 0 CHECK (encerrada IN (0, 1)),
  encerrada_web                numeric(1)   NOT NULL DEFAULT 0 CHECK (encerrada_web IN (0, 1)),
  enviou_proposta              numeric(1)   NOT NULL DEFAULT 0 CHECK (enviou_proposta IN (0, 1)),
  formato_envio                varchar(1)   CHECK (formato_envio IN ('I', 'E', 'W')),
  observacao                   varchar(4000),
  observacao_fornecedor        varchar(4000),
  nome_anexo                   varchar(255),
  anexo                        bytea,
  CONSTRAINT cotacao_compra_fornecedor_pk PRIMARY KEY (id_cotacao_compra_fornecedor),
  -- Positions are 1..N per quotation; deferrable so that a renumbering statement may pass
  -- through intermediate duplicates.
  CONSTRAINT cotacao_compra_fornecedor_ordem_uk UNIQUE (id_cotacao_compra, ordem)
    DEFERRABLE INITIALLY IMMEDIATE,
  CONSTRAINT cotacao_compra_fornecedor_fornecedor_uk UNIQUE (id_cotacao_compra, codigo_fornecedor)
);

-- A supplier's latest valid proposal is looked up across quotations when it joins a new one.
CREATE INDEX cotacao_compra_fornecedor_validade ON kolmo_mat.cotacao_compra_fornecedor (codigo_fornecedor, data_validade);
