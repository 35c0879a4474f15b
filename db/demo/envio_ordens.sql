-- Sending purchase orders: the approved lubricants order goes with the grease's technical sheet,
-- which its request flags for the supplier (an internal budget note of the same request stays
-- home), and the company prints its general supply conditions on every order.
INSERT INTO kolmo_mat.alcada (codigo_empresa, descricao, valor_limite, imprime)
VALUES (1, 'COMPRADOR', 5000, 1), (1, 'GERENTE DE SUPRIMENTOS', 50000, 0);
INSERT INTO kolmo_mat.condicoes_compra (codigo_empresa, codigo_condicao_compra, descricao) VALUES
  (1, 1, 'A NOTA FISCAL DEVE TRAZER O NUMERO DESTA ORDEM DE COMPRA.'),
  (1, 2, 'ENTREGAS DE SEGUNDA A SEXTA, DAS 7H ÀS 16H, COM AGENDAMENTO PRÉVIO.'),
  (1, 3, 'MATERIAL EM DESACORDO COM O PEDIDO SERÁ DEVOLVIDO ÀS CUSTAS DO FORNECEDOR.');

INSERT INTO kolmo_mat.solicitacao_compra_anexos (ano_solicitacao, numero_solicitacao, nome_arquivo, observacao, anexo,
                                                 enviar_fornecedor, usuario, data)
SELECT s.ano_solicitacao, s.numero_solicitacao, a.nome, a.observacao, convert_to(a.conteudo, 'UTF8'), a.enviar,
       'COMPRADOR2', s.data
  FROM kolmo_mat.solicitacao_compra s
  JOIN kolmo_mat.processo_compra p
    ON p.ano_processo = s.ano_processo AND p.numero_processo = s.numero_processo
 CROSS JOIN (VALUES ('FICHA_TECNICA_GRAXA_EP2.TXT', 'FICHA TECNICA PARA O FORNECEDOR',
                     E'GRAXA DE LITIO EP2\nNLGI 2 - PONTO DE GOTA MINIMO 180 C\nEMBALAGEM: BALDE DE 20 KG\n', 1),
                    ('ORCAMENTO_INTERNO.TXT', 'USO INTERNO - NAO ENVIAR', E'VERBA DA MANUTENCAO PREVENTIVA: R$ 3.000,00\n', 0))
            AS a (nome, observacao, conteudo, enviar)
 WHERE p.descricao = 'LUBRIFICANTES E GRAXAS - MANUTENCAO PREVENTIVA'
   AND s.codigo_material = 2101;
