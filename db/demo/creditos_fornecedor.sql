-- Supplier credits of both demo companies against open payable titles (needs reference_data.sql
-- and classificacao_consumo.sql): the financial parameters of each company, titles open, partly
-- paid, overdue with fine and interest, with an early-payment discount, with a rebate and in
-- dollars, credits pending and one fully identified.

-- Default accounts: fine and interest as additions, discount and rebate as discounts. The head
-- office lets every amount be changed; the branch only the discounts.
INSERT INTO kolmo_fin.parametros (codigo_empresa, pag_acrescimo1, pag_acrescimo2, pag_desconto1, pag_desconto2,
       pag_acrescimo1_multa, pag_acrescimo2_mora, pag_acrescimo2_outros,
       pag_desconto1_desconto_ate, pag_desconto1_desconto_diario, pag_desconto2_abatimento,
       pag_acrescimo1_permite_conta, pag_acrescimo2_permite_conta, pag_desconto1_permite_conta, pag_desconto2_permite_conta,
       pag_acrescimo1_permite_valor, pag_acrescimo2_permite_valor, pag_desconto1_permite_valor, pag_desconto2_permite_valor)
VALUES (1, 4102, 4101, 4201, 4202, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1),
       (2, 4102, 4101, 4201, 4202, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1);

-- Goods returned: a fully identified credit and a dollar one at the head office, two at the branch.
INSERT INTO kolmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_saida, codigo_indice, data_emissao) VALUES
  (3, 1, 55042, 1, date_trunc('day', kolmo.sysdate()) - interval '40 days'),
  (4, 1, 55201, 2, date_trunc('day', kolmo.sysdate()) - interval '4 days'),
  (5, 2, 71045, 1, date_trunc('day', kolmo.sysdate()) - interval '9 days'),
  (6, 2, 71102, 1, date_trunc('day', kolmo.sysdate()) - interval '3 days');
INSERT INTO kolmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data) VALUES
  (3, 3, 11, date_trunc('day', kolmo.sysdate()) - interval '40 days'),
  (4, 4, 30, date_trunc('day', kolmo.sysdate()) - interval '4 days'),
  (5, 5, 14, date_trunc('day', kolmo.sysdate()) - interval '9 days'),
  (6, 6, 24, date_trunc('day', kolmo.sysdate()) - interval '3 days');
ALTER SEQUENCE kolmo_mat.sq_nota_saida RESTART WITH 7;
ALTER SEQUENCE kolmo_mat.sq_nota_devolucao RESTART WITH 7;
INSERT INTO kolmo_fin.credito_pagar (codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor,
                                     data_identificacao, usuario_identificacao)
SELECT n.codigo_fornecedor, 1, n.id_nota_devolucao, n.data, v.valor,
       CASE WHEN n.id_nota_devolucao = 3 THEN n.data + interval '1 day' END,
       CASE WHEN n.id_nota_devolucao = 3 THEN 'COMPRADOR' END
  FROM kolmo_mat.nota_devolucao n
  JOIN (VALUES (3, 450.00), (4, 1150.00), (5, 780.90), (6, 98.70)) AS v (id, valor) ON v.id = n.id_nota_devolucao;

-- Titles, due and discount dates in days from today.
INSERT INTO kolmo_fin.titulo_pagar (codigo_empresa, codigo_empresa_local, codigo_fornecedor, codigo_indice, codigo_especie,
                                    numero_titulo, numero_titulo_banco, valor, data_emissao, data_vencimento,
                                    data_vencimento_original, data_baixa, despesas, multa, juros, mora_diaria, abatimento,
                                    desconto_diario, desconto, tipo_desconto, data_desconto)
SELECT t.empresa, t.empresa, t.fornecedor, t.indice, t.especie, t.numero, t.banco, t.valor,
       hoje - interval '30 days', hoje + t.vence * interval '1 day', hoje + t.vence * interval '1 day',
       CASE WHEN t.baixado THEN hoje - interval '39 days' END,
       t.despesas, t.multa, t.juros, t.mora, t.abatimento, t.diario, t.desconto, t.tipo_desconto,
       hoje + t.desconto_ate * interval '1 day'
  FROM (SELECT date_trunc('day', kolmo.sysdate()) AS hoje) h,
       (VALUES
         -- overdue: fine, interest and daily late charge
         (1, 6, 1, 'DM', 'DM-7106', '23790001070610980351', 980.35, -12, false, 4.50, 19.61, 4.90, 0.33, 0, 0, NULL::numeric, NULL::varchar, NULL::integer),
         -- early-payment discount of 2% for ten days and a daily discount until due
         (1, 11, 1, 'DM', 'DM-7111', '23790001071110450004', 450.00, 20, false, 0, 0, 0, 0, 0, 0.15, 2, 'P', 10),
         -- paid in full with the identified credit
         (1, 11, 1, 'DM', 'DM-7211', NULL, 450.00, -5, true, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL),
         (1, 30, 2, 'NF', 'INV-30551', NULL, 3400.00, 40, false, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL),
         -- the branch: a discount of an amount, a rebate, a plain title
         (2, 14, 1, 'NF', 'NF-8801', '34190008801001200008', 1200.00, 25, false, 0, 0, 0, 0, 0, 0, 24.00, 'V', 10),
         (2, 14, 1, 'NF', 'NF-8802', NULL, 315.45, 5, false, 0, 0, 0, 0, 15.45, 0, NULL, NULL, NULL),
         (2, 24, 1, 'DM', 'DM-9120', NULL, 540.00, 30, false, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL))
       AS t (empresa, fornecedor, indice, especie, numero, banco, valor, vence, baixado, despesas, multa, juros, mora,
             abatimento, diario, desconto, tipo_desconto, desconto_ate);

-- Payments: part of the plastics supplier's title paid by the bank; the identified credit paid a
-- whole title.
INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, valor_liquido)
SELECT t.sequencial_titulo_pagar, 2, date_trunc('day', kolmo.sysdate()) - interval '10 days', 560.00, 560.00
  FROM kolmo_fin.titulo_pagar t WHERE t.numero_titulo = 'DM-7006';
WITH pagamento AS (
  INSERT INTO kolmo_fin.pagamento_fatura (sequencial_titulo_pagar, codigo_tipo_baixa, data, valor_bruto, valor_liquido)
  SELECT t.sequencial_titulo_pagar, c.codigo_tipo_baixa, c.data, 450.00, 450.00
    FROM kolmo_fin.titulo_pagar t, kolmo_fin.credito_pagar c
   WHERE t.numero_titulo = 'DM-7211' AND c.id_nota_devolucao = 3
  RETURNING id_pagamento_fatura)
INSERT INTO kolmo_fin.credito_pagar_identificado (id_credito_pagar, id_pagamento_fatura)
SELECT c.id_credito_pagar, p.id_pagamento_fatura
  FROM pagamento p, kolmo_fin.credito_pagar c
 WHERE c.id_nota_devolucao = 3;
