-- The purchasing schema: the sequences and columns the screens use, and the rules its keys keep.
BEGIN;
SELECT plan(53);

SELECT has_sequence(esquema, sequencia, esquema || '.' || sequencia || ' exists')
  FROM (VALUES ('kolmo_mat', 'sq_numero_processo_compra'), ('kolmo_mat', 'sq_cotacao_compra'),
               ('kolmo_mat', 'sq_cotacao_compra_fornecedor'), ('kolmo_mat', 'sq_cotacao_compra_forma_pagar'),
               ('kolmo_mat', 'sq_solicitacao_compra'), ('kolmo_mat', 'sq_solicitacao_compra_anexos'),
               ('kolmo_mat', 'sq_condicao_pagamento_compra'), ('kolmo_mat', 'sq_condicao_pagamento_compra_i'),
               ('kolmo', 'sq_notificacao'), ('kolmo', 'sq_notificacao_anexo'),
               ('kolmo_fin', 'sq_credito_pagar_identificado'), ('kolmo_fin', 'sq_pagamento_fatura'),
               ('kolmo_ven', 'sq_entidade_email')) AS s (esquema, sequencia);

-- Columns written by the process list and by a supplier column of the quotation map.
SELECT has_column('kolmo_mat', tabela, coluna, tabela || '.' || coluna || ' exists')
  FROM (VALUES ('processo_compra', 'ano_processo'), ('processo_compra', 'numero_processo'),
               ('processo_compra', 'data_abertura'), ('processo_compra', 'data_encerramento'),
               ('processo_compra', 'descricao'), ('processo_compra', 'situacao'),
               ('processo_compra', 'codigo_usuario'), ('processo_compra', 'codigo_empresa'),
               ('processo_compra', 'sequencial_local_entrega'), ('processo_compra', 'pos_for1'),
               ('processo_compra', 'pos_for5'), ('processo_compra', 'redespacho'),
               ('cotacao_compra_fornecedor', 'codigo_moeda'), ('cotacao_compra_fornecedor', 'tipo_frete'),
               ('cotacao_compra_fornecedor', 'valor_frete'), ('cotacao_compra_fornecedor', 'desconto'),
               ('cotacao_compra_fornecedor', 'acrescimo'), ('cotacao_compra_fornecedor', 'tipo_acrescimo'),
               ('cotacao_compra_fornecedor', 'prazo_entrega'), ('cotacao_compra_fornecedor', 'valor_total'),
               ('cotacao_compra_fornecedor', 'encerrada'), ('cotacao_compra_fornecedor', 'tipo_desconto'),
               ('cotacao_compra_fornecedor', 'data_validade'), ('cotacao_compra_fornecedor', 'observacao'),
               ('cotacao_compra_fornecedor', 'enviou_proposta'), ('cotacao_compra_fornecedor', 'sequencial_local_entrega'),
               ('cotacao_compra_fornecedor', 'id_condicao_pagamento_compra'), ('cotacao_compra_fornecedor', 'nome_anexo'),
               ('cotacao_compra_fornecedor', 'formato_envio'), ('cotacao_compra_fornecedor', 'observacao_fornecedor'),
               ('cotacao_compra_fornecedor', 'anexo'), ('cotacao_compra_fornecedor', 'encerrada_web')) AS c (tabela, coluna);

-- A participant added without terms starts with the defaults the map expects.
INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'FORNECEDOR');
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES (1, 'FORNECEDOR', 1);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$');
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo)
  VALUES (10, 'ACUCAR', 'UN', 1, 1);
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (2026, 1, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo) VALUES (100, 2026, 1);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem)
  VALUES (1001, 100, 1, 1);
SELECT results_eq(
  $$SELECT codigo_moeda, tipo_frete, valor_frete, desconto, tipo_desconto, prazo_entrega, encerrada, enviou_proposta, formato_envio
      FROM kolmo_mat.cotacao_compra_fornecedor$$,
  $$VALUES (1::numeric, 'C'::varchar, 0::numeric, 0::numeric, 'P'::varchar, 0::numeric, 0::numeric, 0::numeric, NULL::varchar)$$,
  'a new participant quotes in currency 1, freight on the issuer, no discount, no term, open and not invited');
SELECT is((SELECT situacao || redespacho || codigo_usuario FROM kolmo_mat.processo_compra),
          'D0' || upper(current_user), 'a new process is "D", without re-dispatch, and belongs to its user');

SELECT throws_ok($$INSERT INTO kolmo_mat.cotacao_compra (ano_processo, numero_processo) VALUES (2026, 1)$$,
                 '23505', NULL, 'a process has one quotation header');
SELECT throws_ok($$INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra, codigo_fornecedor, ordem) VALUES (100, 1, 2)$$,
                 '23505', NULL, 'a supplier takes part once in a quotation');
SELECT throws_ok($$UPDATE kolmo_mat.cotacao_compra_fornecedor SET tipo_desconto = '%'$$,
                 '23514', NULL, 'a discount type is P or V');

-- A deleted process gives its requests back; one with orders cannot be deleted.
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, aprovado, ano_processo, numero_processo)
  VALUES (2026, 1, 1, '2026-11-20', 10, 5, 'S', 2026, 1);
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
  VALUES (2026, 2, '2026-12-01', 1);
INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo,
                                    codigo_empresa, codigo_fornecedor, data_emissao)
  VALUES (2026, 7, 2026, 2, 1, 1, '2026-12-05');
DELETE FROM kolmo_mat.cotacao_compra_fornecedor;
DELETE FROM kolmo_mat.cotacao_compra;
DELETE FROM kolmo_mat.processo_compra WHERE numero_processo = 1;
SELECT is((SELECT count(*) FROM kolmo_mat.solicitacao_compra WHERE numero_processo IS NULL AND ano_processo IS NULL),
          1::bigint, 'the requests of a deleted process are pending again');
SELECT throws_ok($$DELETE FROM kolmo_mat.processo_compra WHERE numero_processo = 2$$,
                 '23503', NULL, 'a process with purchase orders cannot be deleted');

-- The configuration has one row at most.
INSERT INTO kolmo.config_kolmo (ativa_log_auditoria) VALUES (0);
SELECT throws_ok($$INSERT INTO kolmo.config_kolmo (ativa_log_auditoria) VALUES (1)$$,
                 '23505', NULL, 'the configuration has one row');

SELECT * FROM finish();
ROLLBACK;
