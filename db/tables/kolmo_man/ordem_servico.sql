-- Maintenance service orders; open while neither closing date is set.

CREATE TABLE kolmo_man.ordem_servico (
  sequencial_ordem_servico numeric      NOT NULL,
  data_abertura            timestamp(0) NOT NULL,
  descricao_ordem_servico  varchar(500) NOT NULL,
  data_pre_encerramento    timestamp(0),
  data_encerramento        timestamp(0),
  CONSTRAINT ordem_servico_pk PRIMARY KEY (sequencial_ordem_servico)
);
