-- Foreign keys of the purchasing schema. A participant takes its items, payment conditions
-- and their change log with it; a deleted process gives its requests back (pending again).

ALTER TABLE kolmo_mat.processo_compra ADD CONSTRAINT processo_compra_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.processo_compra ADD CONSTRAINT processo_compra_local_entrega_fk
  FOREIGN KEY (sequencial_local_entrega) REFERENCES kolmo_mat.local_entrega (sequencial_local_entrega);
ALTER TABLE kolmo_mat.cotacao_compra ADD CONSTRAINT cotacao_compra_processo_compra_fk
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES kolmo_mat.processo_compra (ano_processo, numero_processo);
ALTER TABLE kolmo_mat.cotacao_compra_fornecedor ADD CONSTRAINT cotacao_compra_fornecedor_cotacao_compra_fk
  FOREIGN KEY (id_cotacao_compra) REFERENCES kolmo_mat.cotacao_compra (id_cotacao_compra);
ALTER TABLE kolmo_mat.cotacao_compra_fornecedor ADD CONSTRAINT cotacao_compra_fornecedor_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.cotacao_compra_fornecedor ADD CONSTRAINT cotacao_compra_fornecedor_indice_fk
  FOREIGN KEY (codigo_moeda) REFERENCES kolmo_fin.indice (codigo_indice);
ALTER TABLE kolmo_mat.cotacao_compra_fornecedor ADD CONSTRAINT cotacao_compra_fornecedor_local_entrega_fk
  FOREIGN KEY (sequencial_local_entrega) REFERENCES kolmo_mat.local_entrega (sequencial_local_entrega);
ALTER TABLE kolmo_mat.cotacao_compra_fornecedor ADD CONSTRAINT cotacao_compra_fornecedor_condicao_pagamento_compra_fk
  FOREIGN KEY (id_condicao_pagamento_compra) REFERENCES kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra);
ALTER TABLE kolmo_mat.cotacao_compra_material ADD CONSTRAINT cotacao_compra_material_cotacao_compra_fornecedor_fk
  FOREIGN KEY (id_cotacao_compra_fornecedor) REFERENCES kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.cotacao_compra_material ADD CONSTRAINT cotacao_compra_material_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material);
ALTER TABLE kolmo_mat.cotacao_compra_material ADD CONSTRAINT cotacao_compra_material_unidade_medida_fk
  FOREIGN KEY (codigo_unidade_medida) REFERENCES kolmo_mat.unidade_medida (codigo_unidade_medida);
ALTER TABLE kolmo_mat.cotacao_compra_material ADD CONSTRAINT cotacao_compra_material_contrato_fornecedor_item_fk
  FOREIGN KEY (id_contrato_fornecedor_item) REFERENCES kolmo_mat.contrato_fornecedor_item (id_contrato_fornecedor_item) ON DELETE SET NULL;
ALTER TABLE kolmo_mat.cotacao_compra_forma_pagar ADD CONSTRAINT cotacao_compra_forma_pagar_cotacao_compra_fornecedor_fk
  FOREIGN KEY (id_cotacao_compra_fornecedor) REFERENCES kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.cotacao_compra_forma_pagar ADD CONSTRAINT cotacao_compra_forma_pagar_condicao_pagamento_compra_fk
  FOREIGN KEY (id_condicao_pagamento_compra) REFERENCES kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra);
ALTER TABLE kolmo_mat.cotacao_compra_material_log ADD CONSTRAINT cotacao_compra_material_log_cotacao_compra_material_fk
  FOREIGN KEY (id_cotacao_compra_material) REFERENCES kolmo_mat.cotacao_compra_material (id_cotacao_compra_material) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.hist_alt_cotacao_compra ADD CONSTRAINT hist_alt_cotacao_compra_cotacao_compra_fk
  FOREIGN KEY (id_cotacao_compra) REFERENCES kolmo_mat.cotacao_compra (id_cotacao_compra);

ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material);
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_unidade_medida_fk
  FOREIGN KEY (codigo_unidade_medida) REFERENCES kolmo_mat.unidade_medida (codigo_unidade_medida);
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_funcionario_fk
  FOREIGN KEY (codigo_funcionario) REFERENCES kolmo_rh.funcionario (codigo_funcionario);
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_almoxarifado_fk
  FOREIGN KEY (codigo_almoxarifado) REFERENCES kolmo_mat.almoxarifado (codigo_almoxarifado);
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_ordem_servico_fk
  FOREIGN KEY (sequencial_ordem_servico) REFERENCES kolmo_man.ordem_servico (sequencial_ordem_servico);
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_processo_compra_fk
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES kolmo_mat.processo_compra (ano_processo, numero_processo) ON DELETE SET NULL;
ALTER TABLE kolmo_mat.solicitacao_compra ADD CONSTRAINT solicitacao_compra_item_compra_fk
  FOREIGN KEY (id_item_compra) REFERENCES kolmo_mat.item_compra (id_item_compra) ON DELETE SET NULL;
ALTER TABLE kolmo_mat.solicitacao_compra_anexos ADD CONSTRAINT solicitacao_compra_anexos_solicitacao_compra_fk
  FOREIGN KEY (ano_solicitacao, numero_solicitacao) REFERENCES kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao) ON DELETE CASCADE;

ALTER TABLE kolmo_mat.ordem_compra ADD CONSTRAINT ordem_compra_processo_compra_fk
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES kolmo_mat.processo_compra (ano_processo, numero_processo);
ALTER TABLE kolmo_mat.ordem_compra ADD CONSTRAINT ordem_compra_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.ordem_compra ADD CONSTRAINT ordem_compra_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.ordem_compra ADD CONSTRAINT ordem_compra_indice_fk
  FOREIGN KEY (codigo_indice) REFERENCES kolmo_fin.indice (codigo_indice);
ALTER TABLE kolmo_mat.ordem_compra ADD CONSTRAINT ordem_compra_local_entrega_fk
  FOREIGN KEY (sequencial_local_entrega) REFERENCES kolmo_mat.local_entrega (sequencial_local_entrega);
ALTER TABLE kolmo_mat.ordem_compra ADD CONSTRAINT ordem_compra_condicao_pagamento_compra_fk
  FOREIGN KEY (id_condicao_pagamento_compra) REFERENCES kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra);
ALTER TABLE kolmo_mat.item_compra ADD CONSTRAINT item_compra_ordem_compra_fk
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.item_compra ADD CONSTRAINT item_compra_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material);
ALTER TABLE kolmo_mat.item_compra ADD CONSTRAINT item_compra_unidade_medida_fk
  FOREIGN KEY (codigo_unidade_medida) REFERENCES kolmo_mat.unidade_medida (codigo_unidade_medida);
ALTER TABLE kolmo_mat.ordem_compra_entregue ADD CONSTRAINT ordem_compra_entregue_ordem_compra_fk
  FOREIGN KEY (ano_ordem_compra, numero_ordem_compra) REFERENCES kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra);
ALTER TABLE kolmo_mat.ordem_compra_entregue ADD CONSTRAINT ordem_compra_entregue_nota_entrada_fk
  FOREIGN KEY (sequencial_nota_entrada) REFERENCES kolmo_mat.nota_entrada (sequencial_nota_entrada);
ALTER TABLE kolmo_mat.pagamento_compra ADD CONSTRAINT pagamento_compra_processo_compra_fk
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES kolmo_mat.processo_compra (ano_processo, numero_processo);
ALTER TABLE kolmo_mat.pagamento_compra ADD CONSTRAINT pagamento_compra_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.pagamento_compra ADD CONSTRAINT pagamento_compra_forma_pagamento_fk
  FOREIGN KEY (codigo_forma_pagamento) REFERENCES kolmo_mat.forma_pagamento (codigo_forma_pagamento);
ALTER TABLE kolmo_mat.aprovacao_ordem_compra ADD CONSTRAINT aprovacao_ordem_compra_ordem_compra_fk
  FOREIGN KEY (sequencial_ordem_compra) REFERENCES kolmo_mat.ordem_compra (sequencial_ordem_compra) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.aprovacao_ordem_compra ADD CONSTRAINT aprovacao_ordem_compra_funcionario_fk
  FOREIGN KEY (codigo_funcionario) REFERENCES kolmo_rh.funcionario (codigo_funcionario);
ALTER TABLE kolmo_mat.participante_compra ADD CONSTRAINT participante_compra_processo_compra_fk
  FOREIGN KEY (ano_processo, numero_processo) REFERENCES kolmo_mat.processo_compra (ano_processo, numero_processo) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.participante_compra ADD CONSTRAINT participante_compra_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);

ALTER TABLE kolmo_mat.parametro_materiais ADD CONSTRAINT parametro_materiais_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.parametro_materiais ADD CONSTRAINT parametro_materiais_auto_texto_cotacao_fk
  FOREIGN KEY (id_auto_texto_cotacao) REFERENCES kolmo.auto_texto (id_auto_texto);
ALTER TABLE kolmo_mat.parametro_materiais ADD CONSTRAINT parametro_materiais_auto_texto_ordem_compra_fk
  FOREIGN KEY (id_auto_texto_ordem_compra) REFERENCES kolmo.auto_texto (id_auto_texto);
ALTER TABLE kolmo_mat.parametro_materiais ADD CONSTRAINT parametro_materiais_auto_texto_processo_web_fk
  FOREIGN KEY (id_auto_texto_processo_web) REFERENCES kolmo.auto_texto (id_auto_texto);
ALTER TABLE kolmo_mat.parametro_cotacao_participante ADD CONSTRAINT parametro_cotacao_participante_parametro_materiais_fk
  FOREIGN KEY (id_parametro_materiais) REFERENCES kolmo_mat.parametro_materiais (id_parametro_materiais) ON DELETE CASCADE;

ALTER TABLE kolmo_mat.grupo ADD CONSTRAINT grupo_familia_fk
  FOREIGN KEY (codigo_familia) REFERENCES kolmo_mat.familia (codigo_familia);
ALTER TABLE kolmo_mat.grupo ADD CONSTRAINT grupo_empenho_fk
  FOREIGN KEY (codigo_empenho) REFERENCES kolmo_ger.empenho (codigo_empenho);
ALTER TABLE kolmo_mat.material ADD CONSTRAINT material_unidade_medida_fk
  FOREIGN KEY (codigo_unidade_medida) REFERENCES kolmo_mat.unidade_medida (codigo_unidade_medida);
ALTER TABLE kolmo_mat.material ADD CONSTRAINT material_grupo_fk
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES kolmo_mat.grupo (codigo_familia, codigo_grupo);
ALTER TABLE kolmo_mat.material ADD CONSTRAINT material_brc_tipo_material_fk
  FOREIGN KEY (id_tipo_material_brc) REFERENCES kolmo_mat.brc_tipo_material (id_tipo_material_brc);
ALTER TABLE kolmo_mat.conversao_unidade ADD CONSTRAINT conversao_unidade_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.conversao_unidade ADD CONSTRAINT conversao_unidade_unidade_medida_fk
  FOREIGN KEY (unidade_medida_conversao) REFERENCES kolmo_mat.unidade_medida (codigo_unidade_medida);
ALTER TABLE kolmo_mat.fornecedor ADD CONSTRAINT fornecedor_entidade_fk
  FOREIGN KEY (id_entidade) REFERENCES kolmo_ven.entidade (id_entidade);
ALTER TABLE kolmo_mat.material_fornecedor ADD CONSTRAINT material_fornecedor_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.material_fornecedor ADD CONSTRAINT material_fornecedor_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.grupo_fornecedor ADD CONSTRAINT grupo_fornecedor_grupo_fk
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES kolmo_mat.grupo (codigo_familia, codigo_grupo) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.grupo_fornecedor ADD CONSTRAINT grupo_fornecedor_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.local_entrega ADD CONSTRAINT local_entrega_cidade_fk
  FOREIGN KEY (codigo_cidade) REFERENCES kolmo_fin.cidade (codigo_cidade);
ALTER TABLE kolmo_mat.condicao_pagamento_compra_item ADD CONSTRAINT condicao_pagamento_compra_item_condicao_pagamento_compra_fk
  FOREIGN KEY (id_condicao_pagamento_compra) REFERENCES kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.condicao_pagamento_compra_item ADD CONSTRAINT condicao_pagamento_compra_item_forma_pagamento_fk
  FOREIGN KEY (codigo_forma_pagamento) REFERENCES kolmo_mat.forma_pagamento (codigo_forma_pagamento);
ALTER TABLE kolmo_mat.contrato_fornecedor ADD CONSTRAINT contrato_fornecedor_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.contrato_fornecedor ADD CONSTRAINT contrato_fornecedor_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.contrato_fornecedor ADD CONSTRAINT contrato_fornecedor_condicao_pagamento_compra_fk
  FOREIGN KEY (id_condicao_pagamento_compra) REFERENCES kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra);
ALTER TABLE kolmo_mat.contrato_fornecedor ADD CONSTRAINT contrato_fornecedor_local_entrega_fk
  FOREIGN KEY (sequencial_local_entrega) REFERENCES kolmo_mat.local_entrega (sequencial_local_entrega);
ALTER TABLE kolmo_mat.contrato_fornecedor_item ADD CONSTRAINT contrato_fornecedor_item_contrato_fornecedor_fk
  FOREIGN KEY (id_contrato_fornecedor) REFERENCES kolmo_mat.contrato_fornecedor (id_contrato_fornecedor) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.contrato_fornecedor_item ADD CONSTRAINT contrato_fornecedor_item_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material);
ALTER TABLE kolmo_mat.brc_homolog_fornecedor ADD CONSTRAINT brc_homolog_fornecedor_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.brc_homolog_fornec_material ADD CONSTRAINT brc_homolog_fornec_material_brc_homolog_fornecedor_fk
  FOREIGN KEY (id_homolog_fornecedor) REFERENCES kolmo_mat.brc_homolog_fornecedor (id_homolog_fornecedor) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.brc_homolog_fornec_material ADD CONSTRAINT brc_homolog_fornec_material_brc_tipo_material_fk
  FOREIGN KEY (id_tipo_material_brc) REFERENCES kolmo_mat.brc_tipo_material (id_tipo_material_brc);

ALTER TABLE kolmo_mat.nota_entrada ADD CONSTRAINT nota_entrada_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.nota_entrada ADD CONSTRAINT nota_entrada_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.item_entrada ADD CONSTRAINT item_entrada_nota_entrada_fk
  FOREIGN KEY (sequencial_nota_entrada) REFERENCES kolmo_mat.nota_entrada (sequencial_nota_entrada) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.item_entrada ADD CONSTRAINT item_entrada_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material);
ALTER TABLE kolmo_mat.nota_saida ADD CONSTRAINT nota_saida_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.nota_saida ADD CONSTRAINT nota_saida_indice_fk
  FOREIGN KEY (codigo_indice) REFERENCES kolmo_fin.indice (codigo_indice);
ALTER TABLE kolmo_mat.nota_devolucao ADD CONSTRAINT nota_devolucao_nota_saida_fk
  FOREIGN KEY (sequencial_nota_saida) REFERENCES kolmo_mat.nota_saida (sequencial_nota_saida);
ALTER TABLE kolmo_mat.nota_devolucao ADD CONSTRAINT nota_devolucao_fornecedor_fk
  FOREIGN KEY (codigo_fornecedor) REFERENCES kolmo_mat.fornecedor (codigo_fornecedor);
ALTER TABLE kolmo_mat.almoxarifado ADD CONSTRAINT almoxarifado_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.almoxarifado ADD CONSTRAINT almoxarifado_objeto_custo_fk
  FOREIGN KEY (codigo_objeto_custo) REFERENCES kolmo_ger.objeto_custo (codigo_objeto_custo);
ALTER TABLE kolmo_mat.endereco_almoxarifado ADD CONSTRAINT endereco_almoxarifado_almoxarifado_fk
  FOREIGN KEY (codigo_almoxarifado) REFERENCES kolmo_mat.almoxarifado (codigo_almoxarifado) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.estoque ADD CONSTRAINT estoque_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material);
ALTER TABLE kolmo_mat.estoque ADD CONSTRAINT estoque_almoxarifado_fk
  FOREIGN KEY (codigo_almoxarifado) REFERENCES kolmo_mat.almoxarifado (codigo_almoxarifado);
ALTER TABLE kolmo_mat.estoque ADD CONSTRAINT estoque_unidade_medida_fk
  FOREIGN KEY (codigo_unidade_medida) REFERENCES kolmo_mat.unidade_medida (codigo_unidade_medida);
ALTER TABLE kolmo_mat.estoque ADD CONSTRAINT estoque_endereco_almoxarifado_fk
  FOREIGN KEY (id_endereco_almoxarifado) REFERENCES kolmo_mat.endereco_almoxarifado (id_endereco_almoxarifado);
ALTER TABLE kolmo_mat.saldo_estoque ADD CONSTRAINT saldo_estoque_estoque_fk
  FOREIGN KEY (codigo_material, codigo_almoxarifado) REFERENCES kolmo_mat.estoque (codigo_material, codigo_almoxarifado) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.identificacao ADD CONSTRAINT identificacao_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.historico_bloqueio_material ADD CONSTRAINT historico_bloqueio_material_material_fk
  FOREIGN KEY (codigo_material) REFERENCES kolmo_mat.material (codigo_material) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.grupo_conta_contabil ADD CONSTRAINT grupo_conta_contabil_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.grupo_conta_contabil ADD CONSTRAINT grupo_conta_contabil_grupo_fk
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES kolmo_mat.grupo (codigo_familia, codigo_grupo) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.grupo_objeto_empenho ADD CONSTRAINT grupo_objeto_empenho_grupo_fk
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES kolmo_mat.grupo (codigo_familia, codigo_grupo) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.grupo_objeto_empenho ADD CONSTRAINT grupo_objeto_empenho_empenho_fk
  FOREIGN KEY (codigo_empenho) REFERENCES kolmo_ger.empenho (codigo_empenho);
ALTER TABLE kolmo_mat.grupo_objeto_empenho ADD CONSTRAINT grupo_objeto_empenho_objeto_custo_fk
  FOREIGN KEY (codigo_objeto_custo) REFERENCES kolmo_ger.objeto_custo (codigo_objeto_custo);
ALTER TABLE kolmo_mat.grupo_usuario ADD CONSTRAINT grupo_usuario_grupo_fk
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES kolmo_mat.grupo (codigo_familia, codigo_grupo) ON DELETE CASCADE;
ALTER TABLE kolmo_mat.condicoes_compra ADD CONSTRAINT condicoes_compra_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.alcada ADD CONSTRAINT alcada_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.alcada_especial ADD CONSTRAINT alcada_especial_empresa_fk
  FOREIGN KEY (codigo_empresa) REFERENCES kolmo_fis.empresa (codigo_empresa);
ALTER TABLE kolmo_mat.alcada_especial ADD CONSTRAINT alcada_especial_grupo_fk
  FOREIGN KEY (codigo_familia, codigo_grupo) REFERENCES kolmo_mat.grupo (codigo_familia, codigo_grupo);
