-- Changes of a quotation's terms after a participant closed it (extension history); numbers as text.
CREATE SEQUENCE kolmo_mat.sq_hist_alt_cotacao_compra;

CREATE TABLE kolmo_mat.hist_alt_cotacao_compra (
  id_hist_alt_cotacao_compra numeric       NOT NULL DEFAULT nextval('kolmo_mat.sq_hist_alt_cotacao_compra'),
  id_cotacao_compra          numeric       NOT NULL,
  data_alteracao             timestamp(0)  NOT NULL,
  usuario                    varchar(128)  NOT NULL,
  nome_campo                 varchar(30)   NOT NULL,
  valor_anterior             varchar(4000),
  valor_atual                varchar(4000),
  CONSTRAINT hist_alt_cotacao_compra_pk PRIMARY KEY (id_hist_alt_cotacao_compra)
);

CREATE INDEX hist_alt_cotacao_compra_cotacao ON kolmo_mat.hist_alt_cotacao_compra (id_cotacao_compra);
