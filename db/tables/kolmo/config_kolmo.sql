-- The ERP's configuration: one row at most.
CREATE TABLE kolmo.config_kolmo (
  ativa_log_auditoria          numeric,
  codigo_pais_empresa          numeric,
  utiliza_baixa_solicit_compra numeric(1)  NOT NULL DEFAULT 0,
  plano_contas_unificado       numeric(1)  NOT NULL DEFAULT 0,
  utiliza_grupo_contas         numeric(1)  NOT NULL DEFAULT 0,
  data_solicitacao_compra      numeric(1)  NOT NULL DEFAULT 0,
  moeda_nacional               numeric     NOT NULL DEFAULT 1,
  moeda_estrangeira1           numeric,
  mascara_cnpj                 varchar(30) NOT NULL DEFAULT '00.000.000/0000-00;0;'
);

CREATE UNIQUE INDEX config_kolmo_uma_linha ON kolmo.config_kolmo ((true));
