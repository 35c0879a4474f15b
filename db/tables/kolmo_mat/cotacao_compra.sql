-- Quotation header: exactly one per purchase process.
CREATE SEQUENCE kolmo_mat.sq_cotacao_compra;

CREATE TABLE kolmo_mat.cotacao_compra (
  id_cotacao_compra numeric    NOT NULL DEFAULT nextval('kolmo_mat.sq_cotacao_compra'),
  ano_processo      numeric(4) NOT NULL,
  numero_processo   numeric    NOT NULL,
  CONSTRAINT cotacao_compra_pk PRIMARY KEY (id_cotacao_compra),
  CONSTRAINT cotacao_compra_processo_uk UNIQUE (ano_processo, numero_processo)
);
