-- Access tokens of the supplier portal: each opens the page of one participant. Only a keyed
-- hash of the token is kept (the portal holds the key), so these rows give nobody a way in.
CREATE SEQUENCE kolmo_mat.sq_cotacao_compra_portal_token;

CREATE TABLE kolmo_mat.cotacao_compra_portal_token (
  id_cotacao_compra_portal_token numeric      NOT NULL DEFAULT nextval('kolmo_mat.sq_cotacao_compra_portal_token'),
  id_cotacao_compra_fornecedor   numeric      NOT NULL,
  hash_token                     bytea        NOT NULL,
  data_emissao                   timestamp(0) NOT NULL,
  data_expiracao                 timestamp(0) NOT NULL,
  CONSTRAINT cotacao_compra_portal_token_pk PRIMARY KEY (id_cotacao_compra_portal_token),
  CONSTRAINT cotacao_compra_portal_token_hash_uk UNIQUE (hash_token),
  CONSTRAINT cotacao_compra_portal_token_participante_fk FOREIGN KEY (id_cotacao_compra_fornecedor)
    REFERENCES kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor) ON DELETE CASCADE
);

CREATE INDEX cotacao_compra_portal_token_participante ON kolmo_mat.cotacao_compra_portal_token (id_cotacao_compra_fornecedor);
