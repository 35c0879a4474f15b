-- Foreign keys of the finance schema.

ALTER TABLE kolmo_fin.indice_valor ADD CONSTRAINT indice_valor_indice_fk
  FOREIGN KEY (codigo_indice) REFERENCES kolmo_fin.indice (codigo_indice) ON DELETE CASCADE;
ALTER TABLE kolmo_fin.cliente ADD CONSTRAINT cliente_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade);
ALTER TABLE kolmo_fin.representante ADD CONSTRAINT representante_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade);
ALTER TABLE kolmo_fin.parametros ADD CONSTRAINT parametros_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_fin.titulo_pagar ADD CONSTRAINT titulo_pagar_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_fin.titulo_pagar ADD CONSTRAINT titulo_pagar_empresa_local_fk
  FOREIGN KEY (codigo_empresa_local) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_fin.titulo_pagar ADD CONSTRAINT titulo_pagar_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_fin.titulo_pagar ADD CONSTRAINT titulo_pagar_indice_fk
  FOREIGN KEY (codigo_indice) REFERENCES kolmo_fin.indice (codigo_indice);
ALTER TABLE kolmo_fin.titulo_pagar ADD CONSTRAINT titulo_pagar_especie_fk
  FOREIGN KEY (codigo_especie) REFERENCES kolmo_fin.especie (codigo_especie);
ALTER TABLE kolmo_fin.pagamento_fatura ADD CONSTRAINT pagamento_fatura_titulo_pagar_fk
  FOREIGN KEY (sequencial_titulo_pagar) REFERENCES kolmo_fin.titulo_pagar (sequencial_titulo_pagar);
ALTER TABLE kolmo_fin.pagamento_fatura ADD CONSTRAINT pagamento_fatura_tipo_baixa_fk
  FOREIGN KEY (codigo_tipo_baixa) REFERENCES kolmo_fin.tipo_baixa (codigo_tipo_baixa);
ALTER TABLE kolmo_fin.pagamento_fatura ADD CONSTRAINT pagamento_fatura_conta_acrescimo1_fk
  FOREIGN KEY (conta_acrescimo1) REFERENCES kolmo_fis.conta_contabil (codigo_conta_contabil);
ALTER TABLE kolmo_fin.pagamento_fatura ADD CONSTRAINT pagamento_fatura_conta_acrescimo2_fk
  FOREIGN KEY (conta_acrescimo2) REFERENCES kolmo_fis.conta_contabil (codigo_conta_contabil);
ALTER TABLE kolmo_fin.pagamento_fatura ADD CONSTRAINT pagamento_fatura_conta_desconto1_fk
  FOREIGN KEY (conta_desconto1) REFERENCES kolmo_fis.conta_contabil (codigo_conta_contabil);
ALTER TABLE kolmo_fin.pagamento_fatura ADD CONSTRAINT pagamento_fatura_conta_desconto2_fk
  FOREIGN KEY (conta_desconto2) REFERENCES kolmo_fis.conta_contabil (codigo_conta_contabil);
ALTER TABLE kolmo_fin.credito_pagar ADD CONSTRAINT credito_pagar_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_fin.credito_pagar ADD CONSTRAINT credito_pagar_tipo_baixa_fk
  FOREIGN KEY (codigo_tipo_baixa) REFERENCES kolmo_fin.tipo_baixa (codigo_tipo_baixa);
ALTER TABLE kolmo_fin.credito_pagar ADD CONSTRAINT credito_pagar_nota_devolucao_fk
  FOREIGN KEY (id_nota_devolucao) REFERENCES kolmo_mat.nota_devolucao (id_nota_devolucao);
ALTER TABLE kolmo_fin.credito_pagar_identificado ADD CONSTRAINT credito_pagar_identificado_credito_pagar_fk
  FOREIGN KEY (id_credito_pagar) REFERENCES kolmo_fin.credito_pagar (id_credito_pagar) ON DELETE CASCADE;
ALTER TABLE kolmo_fin.credito_pagar_identificado ADD CONSTRAINT credito_pagar_identificado_pagamento_fatura_fk
  FOREIGN KEY (id_pagamento_fatura) REFERENCES kolmo_fin.pagamento_fatura (id_pagamento_fatura) ON DELETE CASCADE;
