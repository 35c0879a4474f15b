-- Cost objects granted to an employee.
CREATE TABLE kolmo_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric NOT NULL,
  codigo_funcionario  numeric NOT NULL,
  CONSTRAINT objeto_custo_funcionario_pk PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);
