-- The process, the approver and the approval date are never changed by an edit.
update /*PRG# 2073*/ kolmo_mat.solicitacao_compra
   set ano_solicitacao = :ano_solicitacao, numero_solicitacao = :numero_solicitacao,
       codigo_objeto_custo = :codigo_objeto_custo_orcamento, codigo_material = :codigo_material,
       data = :data, quantidade = :quantidade, previsao_entrega = :previsao_entrega, aprovado = :aprovado,
       marca = :marca, codigo_usuario = :codigo_usuario, tipo = :tipo, forma = :forma,
       codigo_objeto_custo_orcamento = :codigo_objeto_custo_orcamento, codigo_empenho = :codigo_empenho,
       observacao = :observacao, codigo_funcionario = :codigo_funcionario, uso_interno = :uso_interno,
       codigo_unidade_medida = :codigo_unidade_medida, codigo_empresa = :codigo_empresa,
       prioridade = :prioridade, codigo_almoxarifado = :codigo_almoxarifado,
       sequencial_ordem_servico = :sequencial_ordem_servico
 where ano_solicitacao = :old_ano_solicitacao
   and numero_solicitacao = :old_numero_solicitacao
