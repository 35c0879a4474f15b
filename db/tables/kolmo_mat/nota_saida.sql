-- Outgoing invoices (here: goods returned to suppliers).
CREATE SEQUENCE kolmo_mat.sq_nota_saida;

CREATE TABLE kolmo_mat.nota_saida (
  sequencial_nota_saida numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_nota_saida'),
  codigo_empresa        numeric      NOT NULL,
  numero_nota_saida     numeric      NOT NULL,
  codigo_indice         numeric      NOT NULL DEFAULT 1,
  data_emissao          timestamp(0) NOT NULL,
  CONSTRAINT nota_saida_pk PRIMARY KEY (sequencial_nota_saida)
);
