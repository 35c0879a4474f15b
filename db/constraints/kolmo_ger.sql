-- Foreign keys of the management schema.

ALTER TABLE kolmo_ger.objeto_custo_funcionario ADD CONSTRAINT objeto_custo_funcionario_objeto_custo_fk
  FOREIGN KEY (codigo_objeto_custo) REFERENCES kolmo_ger.objeto_custo (codigo_objeto_custo) ON DELETE CASCADE;
ALTER TABLE kolmo_ger.objeto_custo_funcionario ADD CONSTRAINT objeto_custo_funcionario_funcionario_fk
  FOREIGN KEY (codigo_funcionario) REFERENCES kolmo_rh.funcionario (codigo_funcionario) ON DELETE CASCADE;
