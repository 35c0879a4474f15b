-- One row per changed item value, written by the database (trigger on cotacao_compra_material).
-- The user KOLMO_WEB is the supplier web portal.
CREATE SEQUENCE kolmo_mat.sq_cotacao_compra_material_log;

CREATE TABLE kolmo_mat.cotacao_compra_material_log (
  id_cotacao_compra_material_log numeric       NOT NULL DEFAULT nextval('kolmo_mat.sq_cotacao_compra_material_log'),
  id_cotacao_compra_material     numeric       NOT NULL,
  data_alteracao                 timestamp(0)  NOT NULL,
  usuario                        varchar(128)  NOT NULL,
  nome_campo                     varchar(30)   NOT NULL,
  valor_anterior                 varchar(4000),
  valor_atual                    varchar(4000),
  observacao                     varchar(4000),
  CONSTRAINT cotacao_compra_material_log_pk PRIMARY KEY (id_cotacao_compra_material_log)
);

CREATE INDEX cotacao_compra_material_log_item ON kolmo_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao);
