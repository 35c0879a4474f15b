insert /*PRG# 2073*/ into kolmo_mat.solicitacao_compra
  (ano_solicitacao, numero_solicitacao, codigo_objeto_custo, codigo_material, ano_processo, numero_processo,
   data, quantidade, previsao_entrega, aprovado, autorizante, marca, codigo_usuario, tipo, forma,
   codigo_objeto_custo_orcamento, codigo_empenho, observacao, codigo_funcionario, uso_interno,
   codigo_unidade_medida, codigo_empresa, data_aprovacao, prioridade, codigo_almoxarifado, sequencial_ordem_servico)
values
  (:ano_solicitacao, :numero_solicitacao, :codigo_objeto_custo_orcamento, :codigo_material, :ano_processo, :numero_processo,
   :data, :quantidade, :previsao_entrega, :aprovado, :autorizante, :marca, :codigo_usuario, :tipo, :forma,
   :codigo_objeto_custo_orcamento, :codigo_empenho, :observacao, :codigo_funcionario, :uso_interno,
   :codigo_unidade_medida, :codigo_empresa, :data_aprovacao, :prioridade, :codigo_almoxarifado, :sequencial_ordem_servico)
