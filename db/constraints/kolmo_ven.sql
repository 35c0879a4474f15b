-- Foreign keys of the entity schema.

ALTER TABLE kolmo_ven.entidade_email ADD CONSTRAINT entidade_email_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade) ON DELETE CASCADE;
ALTER TABLE kolmo_ven.relacionamento_entidade ADD CONSTRAINT relacionamento_entidade_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade) ON DELETE CASCADE;
ALTER TABLE kolmo_ven.relacionamento_entidade ADD CONSTRAINT relacionamento_entidade_tipo_entidade_fk
  FOREIGN KEY (codigo_tipo_entidade) REFERENCES kolmo_ven.tipo_entidade (codigo_tipo_entidade);
ALTER TABLE kolmo_ven.transportadora ADD CONSTRAINT transportadora_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade);
