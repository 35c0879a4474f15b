-- Foreign keys of the personnel schema.

ALTER TABLE kolmo_rh.funcionario ADD CONSTRAINT funcionario_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade);
ALTER TABLE kolmo_rh.funcionario ADD CONSTRAINT funcionario_objeto_custo_fk
  FOREIGN KEY (codigo_objeto_custo) REFERENCES kolmo_ger.objeto_custo (codigo_objeto_custo);
