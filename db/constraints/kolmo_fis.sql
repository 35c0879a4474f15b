-- Foreign keys of the fiscal schema.

ALTER TABLE kolmo_fis.empresa ADD CONSTRAINT empresa_cidade_fk
  FOREIGN KEY (codigo_cidade) REFERENCES kolmo_fin.cidade (codigo_cidade);
ALTER TABLE kolmo_fis.filial ADD CONSTRAINT filial_matriz_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_fis.filial ADD CONSTRAINT filial_filial_fk
  FOREIGN KEY (codigo_empresa_filial) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_fis.conta_contabil ADD CONSTRAINT conta_contabil_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_fis.conta_contabil ADD CONSTRAINT conta_contabil_superior_fk
  FOREIGN KEY (codigo_conta_contabil_superior) REFERENCES kolmo_fis.conta_contabil (codigo_conta_contabil);
ALTER TABLE kolmo_fis.conta_contabil_objeto_custo ADD CONSTRAINT conta_contabil_objeto_custo_conta_contabil_fk
  FOREIGN KEY (codigo_conta_contabil) REFERENCES kolmo_fis.conta_contabil (codigo_conta_contabil) ON DELETE CASCADE;
ALTER TABLE kolmo_fis.conta_contabil_objeto_custo ADD CONSTRAINT conta_contabil_objeto_custo_objeto_custo_fk
  FOREIGN KEY (codigo_objeto_custo) REFERENCES kolmo_ger.objeto_custo (codigo_objeto_custo);
