-- An urgent request of an ingredient the demo process 2026/2 already quotes, approved and waiting
-- for a process: the requests dialog of the map lists it (in red), and once pulled in, the
-- material has two requests to take one out of.
INSERT INTO kolmo_mat.solicitacao_compra
       (ano_solicitacao, numero_solicitacao, codigo_empresa, tipo, data, codigo_material, quantidade,
        codigo_unidade_medida, observacao, previsao_entrega, prioridade, codigo_almoxarifado, codigo_funcionario,
        codigo_usuario, codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho, aprovado,
        data_aprovacao, autorizante)
SELECT s.ano_solicitacao, nextval('kolmo_mat.sq_solicitacao_compra'), s.codigo_empresa, s.tipo,
       date_trunc('day', kolmo.sysdate()) + interval '8 hours', s.codigo_material, 60, s.codigo_unidade_medida,
       'Reforço para a linha de recheados', date_trunc('day', kolmo.sysdate()) + interval '10 days', 1,
       s.codigo_almoxarifado, s.codigo_funcionario, s.codigo_usuario, s.codigo_objeto_custo_orcamento,
       s.codigo_objeto_custo, s.codigo_empenho, 'S', date_trunc('day', kolmo.sysdate()) + interval '9 hours', 'COMPRADOR'
  FROM kolmo_mat.solicitacao_compra s
 WHERE s.ano_processo = 2026
   AND s.numero_processo = 2
   AND s.codigo_material = 1003;
