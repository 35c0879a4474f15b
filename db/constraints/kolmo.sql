-- Foreign keys of the kolmo schema.

ALTER TABLE kolmo.auto_texto ADD CONSTRAINT auto_texto_processo_notificacao_fk
  FOREIGN KEY (id_processo_notificacao) REFERENCES kolmo.processo_notificacao (id_processo_notificacao);
ALTER TABLE kolmo.notificacao ADD CONSTRAINT notificacao_processo_notificacao_fk
  FOREIGN KEY (id_processo_notificacao) REFERENCES kolmo.processo_notificacao (id_processo_notificacao);
ALTER TABLE kolmo.notificacao ADD CONSTRAINT notificacao_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo.notificacao_anexo ADD CONSTRAINT notificacao_anexo_notificacao_fk
  FOREIGN KEY (id_notificacao) REFERENCES kolmo.notificacao (id_notificacao) ON DELETE CASCADE;
