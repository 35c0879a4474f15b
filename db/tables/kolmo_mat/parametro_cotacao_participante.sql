-- Minimum number of participants a quotation needs, by band of its largest participant total.
CREATE SEQUENCE kolmo_mat.sq_param_cotacao_participante;

CREATE TABLE kolmo_mat.parametro_cotacao_participante (
  id_param_cotacao_participante numeric NOT NULL DEFAULT nextval('kolmo_mat.sq_param_cotacao_participante'),
  id_parametro_materiais        numeric NOT NULL,
  valor_inicial                 numeric NOT NULL,
  valor_final                   numeric NOT NULL,
  quantidade_participante       numeric NOT NULL CHECK (quantidade_participante >= 1),
  CONSTRAINT parametro_cotacao_participante_pk PRIMARY KEY (id_param_cotacao_participante),
  CONSTRAINT parametro_cotacao_participante_faixa CHECK (valor_inicial <= valor_final)
);
