-- Employees; username is the employee's database user (upper case).
CREATE TABLE kolmo_rh.funcionario (
  codigo_funcionario             numeric      NOT NULL,
  nome                           varchar(150) NOT NULL,
  username                       varchar(128),
  id_entidade                    numeric,
  codigo_objeto_custo            numeric,
  permite_prorrogar_entr_venc    numeric(1)   NOT NULL DEFAULT 0,
  alterar_empenho_solicit_compra numeric(1)   NOT NULL DEFAULT 0,
  CONSTRAINT funcionario_pk PRIMARY KEY (codigo_funcionario)
);

CREATE UNIQUE INDEX funcionario_username ON kolmo_rh.funcionario (upper(username));
