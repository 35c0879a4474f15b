-- Purchasing parameters of a company.
CREATE SEQUENCE kolmo_mat.sq_parametro_materiais;

CREATE TABLE kolmo_mat.parametro_materiais (
  id_parametro_materiais       numeric       NOT NULL DEFAULT nextval('kolmo_mat.sq_parametro_materiais'),
  codigo_empresa               numeric       NOT NULL,
  permite_varios_vencedores    numeric(1)    NOT NULL DEFAULT 0 CHECK (permite_varios_vencedores IN (0, 1)),
  utiliza_processo_web         numeric(1)    NOT NULL DEFAULT 0 CHECK (utiliza_processo_web IN (0, 1)),
  url_processo_web             varchar(500),
  url_criptografia_cotacao     varchar(500),
  link_cotacao_web             varchar(500),
  tipo_tolerancia_prazo_pagto  varchar(1),
  valor_tolerancia_prazo_pagto numeric       NOT NULL DEFAULT 0,
  metodo_calc_prazo_entrega_oc varchar(1)    NOT NULL DEFAULT 'E',
  utiliza_normativa_brc        numeric(1)    NOT NULL DEFAULT 0 CHECK (utiliza_normativa_brc IN (0, 1)),
  id_auto_texto_cotacao        numeric,
  id_auto_texto_ordem_compra   numeric,
  id_auto_texto_processo_web   numeric,
  formato_assunto_mail         varchar(500),
  formato_mensagem_mail        varchar(4000),
  formato_assunto_web          varchar(500),
  formato_mensagem_web         varchar(4000),
  assunto_mail_ordem_compra    varchar(500),
  mensagem_mail_ordem_compra   varchar(4000),
  tamanho_maximo_anexo         numeric       NOT NULL DEFAULT 5,
  imprime_prazo_pgto_oc        varchar(1)    NOT NULL DEFAULT 'D',
  CONSTRAINT parametro_materiais_pk PRIMARY KEY (id_parametro_materiais),
  CONSTRAINT parametro_materiais_empresa_uk UNIQUE (codigo_empresa)
);
