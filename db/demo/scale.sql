-- Scales the demo company up for benchmarks: more suppliers, materials and purchase processes
-- (in every situation of the process list), written set-based. Run it on a database that holds
-- the demo data, in one transaction:
--   psql -X -q -1 -v processos=10000 -v fornecedores=200 -v materiais=5000 -f db/demo/scale.sql DATABASE
-- Optional: -v dias=30 (processes opened over the last N days), -v participantes=3, -v itens=4.
\if :{?processos}
\else
  \set processos 10000
\endif
\if :{?fornecedores}
\else
  \set fornecedores 200
\endif
\if :{?materiais}
\else
  \set materiais 5000
\endif
\if :{?dias}
\else
  \set dias 30
\endif
\if :{?participantes}
\else
  \set participantes 3
\endif
\if :{?itens}
\else
  \set itens 4
\endif

-- Suppliers, each an entity with a purchasing address.
CREATE TEMP TABLE scale_fornecedor AS
SELECT row_number() OVER () - 1 AS posicao, codigo
  FROM generate_series((SELECT max(codigo_fornecedor) + 1 FROM kolmo_mat.fornecedor),
                       (SELECT max(codigo_fornecedor) FROM kolmo_mat.fornecedor) + :fornecedores) AS codigo;
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome, cgc, fone, e_mail)
SELECT 100000 + codigo, 100000 + codigo, 'FORNECEDOR DE ESCALA ' || codigo || ' LTDA',
       kolmo.formata_cnpj(lpad((20000000 + codigo * 97)::text, 8, '0') || '000155'),
       '(11) 5000-' || lpad((codigo % 10000)::text, 4, '0'), 'vendas@fornecedor' || codigo || '.example'
  FROM scale_fornecedor;
INSERT INTO kolmo_ven.relacionamento_entidade (id_entidade, codigo_tipo_entidade)
SELECT 100000 + codigo, 3 FROM scale_fornecedor;
INSERT INTO kolmo_ven.entidade_email (id_entidade, tipo_mail, email)
SELECT 100000 + codigo, 'CP', 'vendas@fornecedor' || codigo || '.example' FROM scale_fornecedor;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, cidade, uf, fone, e_mail,
                                  nome_vendedor, id_entidade)
SELECT f.codigo, e.nome, 'FORNECEDOR ' || f.codigo, e.cgc, 'SAO PAULO', 'SP', e.fone, e.e_mail,
       'VENDEDOR ' || f.codigo, e.id_entidade
  FROM scale_fornecedor f JOIN kolmo_ven.entidade e ON e.id_entidade = 100000 + f.codigo;

-- Materials spread over the demo's groups, with a list price and their default unit.
CREATE TEMP TABLE scale_material AS
SELECT row_number() OVER () - 1 AS posicao, codigo,
       g.codigo_familia, g.codigo_grupo,
       (ARRAY['UN', 'KG', 'L', 'PC', 'CX', 'M', 'RL', 'PCT'])[1 + codigo % 8] AS unidade,
       round(0.5 + (codigo * 7919 % 50000) / 100.0, 2) AS preco
  FROM generate_series((SELECT max(codigo_material) + 1 FROM kolmo_mat.material),
                       (SELECT max(codigo_material) FROM kolmo_mat.material) + :materiais) AS codigo
  JOIN LATERAL (SELECT gr.codigo_familia, gr.codigo_grupo
                  FROM kolmo_mat.grupo gr
                 ORDER BY gr.codigo_familia, gr.codigo_grupo
                OFFSET codigo % (SELECT count(*) FROM kolmo_mat.grupo) LIMIT 1) g ON true;
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, data_visto)
SELECT codigo, 'MATERIAL DE ESCALA ' || codigo, unidade, codigo_familia, codigo_grupo,
       date_trunc('day', kolmo.sysdate()) - interval '1 year'
  FROM scale_material;
INSERT INTO kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT codigo, unidade, 1, 1 FROM scale_material;

-- Processes: opened over the last :dias days, by the two buyers, and meant for situation
-- 1 + n % 9 of the process list.
CREATE TEMP TABLE scale_processo AS
SELECT n, s.abertura, extract(year FROM s.abertura) AS ano, nextval('kolmo_mat.sq_numero_processo_compra') AS numero,
       nextval('kolmo_mat.sq_cotacao_compra') AS id_cotacao_compra, 1 + n % 2 AS empresa, 1 + n % 9 AS situacao,
       (ARRAY['COMPRADOR', 'COMPRADOR2'])[1 + n % 2] AS usuario
  FROM generate_series(0, :processos - 1) AS n,
       LATERAL (SELECT date_trunc('day', kolmo.sysdate()) - (n % :dias) * interval '1 day' AS abertura) s;
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
                                       codigo_empresa, sequencial_local_entrega)
SELECT ano, numero, abertura, 'PROCESSO DE ESCALA ' || n, CASE WHEN situacao = 1 THEN 'D' ELSE 'E' END, usuario,
       empresa, 1 + n % 3
  FROM scale_processo;
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
SELECT id_cotacao_compra, ano, numero FROM scale_processo;

-- Each process asks for :itens consecutive materials of the pool, bought from :participantes
-- consecutive suppliers of the pool.
CREATE TEMP TABLE scale_solicitacao AS
SELECT p.n, p.ano, p.numero, p.empresa, p.abertura, m.codigo AS codigo_material, m.unidade, m.preco,
       10 + (p.n + j) % 40 AS quantidade
  FROM scale_processo p
 CROSS JOIN generate_series(0, :itens - 1) AS j
  JOIN scale_material m ON m.posicao = (p.n * :itens + j) % (SELECT count(*) FROM scale_material);
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, codigo_unidade_medida, codigo_funcionario, aprovado,
                                          data_aprovacao, autorizante, ano_processo, numero_processo)
SELECT extract(year FROM abertura), nextval('kolmo_mat.sq_solicitacao_compra'), empresa, abertura - interval '2 days',
       codigo_material, quantidade, unidade, 5, 'S', abertura - interval '1 day', 'COMPRADOR', ano, numero
  FROM scale_solicitacao;

CREATE TEMP TABLE scale_participante AS
SELECT p.n, p.id_cotacao_compra, nextval('kolmo_mat.sq_cotacao_compra_fornecedor') AS id, j + 1 AS ordem,
       f.codigo AS codigo_fornecedor
  FROM scale_processo p
 CROSS JOIN generate_series(0, :participantes - 1) AS j
  JOIN scale_fornecedor f ON f.posicao = (p.n * :participantes + j) % (SELECT count(*) FROM scale_fornecedor);
-- Quoting processes have some participants still open; every other quotation is closed.
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem,
                                                 prazo_entrega, id_condicao_pagamento_compra, valor_total, encerrada,
                                                 enviou_proposta, formato_envio, data_validade)
SELECT sp.id, sp.id_cotacao_compra, sp.codigo_fornecedor, sp.ordem, 5 + sp.ordem, 1 + sp.ordem % 6, 0,
       CASE WHEN p.situacao > 1 OR sp.ordem <= p.n % (:participantes + 1) THEN 1 ELSE 0 END, 1, 'E',
       p.abertura + interval '30 days'
  FROM scale_participante sp JOIN scale_processo p USING (n);
INSERT INTO kolmo_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
                                               quantidade, quantidade_compra, valor_unitario, tipo_imposto, valor_imposto,
                                               percentual_icms, valor_total, prazo_entrega, vencedor)
SELECT sp.id, s.codigo_material, s.unidade, s.quantidade, s.quantidade, v.unitario, 'P', 5, 18,
       round(v.unitario * s.quantidade * 1.23, 2), 5 + sp.ordem,
       CASE WHEN p.situacao > 1 AND sp.ordem = 1 THEN 1 ELSE 0 END
  FROM scale_participante sp
  JOIN scale_processo p USING (n)
  JOIN scale_solicitacao s USING (n),
       LATERAL (SELECT round(s.preco * (0.95 + ((sp.codigo_fornecedor + s.codigo_material) % 11) / 100.0), 4) AS unitario) v;
UPDATE kolmo_mat.cotacao_compra_fornecedor cf
   SET valor_total = t.total
  FROM (SELECT cm.id_cotacao_compra_fornecedor, sum(cm.valor_total) AS total
          FROM kolmo_mat.cotacao_compra_material cm
          JOIN scale_participante sp ON sp.id = cm.id_cotacao_compra_fornecedor
         GROUP BY cm.id_cotacao_compra_fornecedor) t
 WHERE cf.id_cotacao_compra_fornecedor = t.id_cotacao_compra_fornecedor;

-- Closed processes: one order for the winner (position 1), then what approval, sending,
-- receipt and write-off made of it.
CREATE TEMP TABLE scale_ordem AS
SELECT p.n, p.situacao, p.ano, p.numero, p.empresa, sp.id AS id_participante, sp.codigo_fornecedor,
       extract(year FROM p.abertura + interval '2 days') AS ano_ordem, nextval('kolmo_mat.sq_numero_ordem_compra') AS numero_ordem,
       p.abertura + interval '2 days' AS emissao
  FROM scale_processo p JOIN scale_participante sp ON sp.n = p.n AND sp.ordem = 1
 WHERE p.situacao > 1;
INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_empresa,
                                    codigo_fornecedor, sequencial_local_entrega, tipo_frete, data_emissao, prazo_entrega,
                                    previsao_entrega, aprovado, data_aprovado, enviada, data_envio, data_baixa, valor_total)
SELECT o.ano_ordem, o.numero_ordem, o.ano, o.numero, o.empresa, o.codigo_fornecedor, 1, 'C', o.emissao, 6,
       CASE o.situacao WHEN 5 THEN date_trunc('day', kolmo.sysdate()) + interval '5 days'
                       WHEN 6 THEN date_trunc('day', kolmo.sysdate()) - interval '3 days'
                       ELSE o.emissao + interval '6 days' END,
       CASE WHEN o.situacao = 2 THEN NULL WHEN o.situacao = 4 THEN 'N' ELSE 'S' END,
       CASE WHEN o.situacao > 2 THEN o.emissao + interval '1 day' END,
       CASE WHEN o.situacao >= 5 THEN 1 ELSE 0 END,
       CASE WHEN o.situacao >= 5 THEN o.emissao + interval '1 day' END,
       CASE WHEN o.situacao = 9 THEN date_trunc('day', kolmo.sysdate()) END,
       cf.valor_total
  FROM scale_ordem o JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra_fornecedor = o.id_participante;
INSERT INTO kolmo_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida, quantidade,
                                   quantidade_recebida, valor_unitario, valor_total, percentual_icms, percentual_ipi)
SELECT o.ano_ordem, o.numero_ordem, cm.codigo_material, cm.codigo_unidade_medida, cm.quantidade,
       CASE o.situacao WHEN 7 THEN round(cm.quantidade / 2, 4) WHEN 8 THEN cm.quantidade ELSE 0 END,
       cm.valor_unitario, round(cm.quantidade * cm.valor_unitario, 2), cm.percentual_icms, cm.valor_imposto
  FROM scale_ordem o JOIN kolmo_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = o.id_participante;
INSERT INTO kolmo_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, data_entrega)
SELECT ano_ordem, numero_ordem, emissao + interval '5 days' FROM scale_ordem WHERE situacao IN (7, 8);

ANALYZE kolmo_mat.processo_compra, kolmo_mat.cotacao_compra, kolmo_mat.cotacao_compra_fornecedor,
        kolmo_mat.cotacao_compra_material, kolmo_mat.solicitacao_compra, kolmo_mat.ordem_compra,
        kolmo_mat.item_compra, kolmo_mat.ordem_compra_entregue, kolmo_mat.fornecedor, kolmo_mat.material;
