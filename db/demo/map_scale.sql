-- One big quotation for benchmarks of the quotation map: a process of the demo company with
-- :participantes suppliers quoting :materiais materials, every item row priced (the last
-- participant in dollars, so that totals are converted), and incoming invoices that give most
-- materials a last purchase. Suppliers and materials are created for it. Run it on a database
-- that holds the demo data, in one transaction:
--   psql -X -q -1 -v participantes=50 -v materiais=2000 -f db/demo/map_scale.sql DATABASE
-- The process is described as 'MAPA <participantes> X <materiais>'; its year and number are
-- printed at the end.
\if :{?participantes}
\else
  \set participantes 50
\endif
\if :{?materiais}
\else
  \set materiais 2000
\endif

CREATE TEMP TABLE mapa_fornecedor AS
SELECT row_number() OVER (ORDER BY codigo) AS ordem, codigo
  FROM generate_series((SELECT max(codigo_fornecedor) + 1 FROM kolmo_mat.fornecedor),
                       (SELECT max(codigo_fornecedor) FROM kolmo_mat.fornecedor) + :participantes) AS codigo;
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome, fone, e_mail)
SELECT 200000 + codigo, 200000 + codigo, 'FORNECEDOR DO MAPA ' || codigo || ' LTDA',
       '(11) 4000-' || lpad((codigo % 10000)::text, 4, '0'), 'cotacao@fornecedor' || codigo || '.example'
  FROM mapa_fornecedor;
INSERT INTO kolmo_ven.relacionamento_entidade (id_entidade, codigo_tipo_entidade)
SELECT 200000 + codigo, 3 FROM mapa_fornecedor;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cidade, uf, fone, e_mail,
                                  nome_vendedor, id_entidade)
SELECT f.codigo, e.nome, 'FORNECEDOR ' || f.codigo, 'CAMPINAS', 'SP', e.fone, e.e_mail, 'VENDEDOR ' || f.codigo,
       e.id_entidade
  FROM mapa_fornecedor f JOIN kolmo_ven.entidade e ON e.id_entidade = 200000 + f.codigo;

-- Materials over the demo's groups, none traced: under the demo company's food-safety rules a
-- process mixing traced and untraced materials refuses every save of the minority kind.
CREATE TEMP TABLE mapa_material AS
SELECT row_number() OVER (ORDER BY codigo) AS posicao, codigo,
       (ARRAY['UN', 'KG', 'L', 'PC', 'CX', 'M', 'RL', 'PCT'])[1 + codigo % 8] AS unidade,
       round(0.5 + (codigo * 7919 % 50000) / 100.0, 2) AS preco,
       10 + codigo % 40 AS quantidade
  FROM generate_series((SELECT max(codigo_material) + 1 FROM kolmo_mat.material),
                       (SELECT max(codigo_material) FROM kolmo_mat.material) + :materiais) AS codigo;
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
                                id_tipo_material_brc, data_visto)
SELECT codigo, 'MATERIAL DO MAPA ' || codigo, unidade, 1, 1 + codigo % 3,
       NULL, date_trunc('day', kolmo.sysdate()) - interval '1 year'
  FROM mapa_material;
INSERT INTO kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT codigo, unidade, 1, 1 FROM mapa_material;

-- The process, opened today by the first buyer, one approved request per material.
CREATE TEMP TABLE mapa_processo AS
SELECT extract(year FROM abertura) AS ano, nextval('kolmo_mat.sq_numero_processo_compra') AS numero,
       nextval('kolmo_mat.sq_cotacao_compra') AS id_cotacao_compra, abertura
  FROM (SELECT date_trunc('day', kolmo.sysdate()) AS abertura) d;
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
                                       codigo_empresa, sequencial_local_entrega)
SELECT ano, numero, abertura, 'MAPA ' || :participantes || ' X ' || :materiais, 'D', 'COMPRADOR', 1, 1
  FROM mapa_processo;
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
SELECT id_cotacao_compra, ano, numero FROM mapa_processo;
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, codigo_unidade_medida, codigo_funcionario, aprovado,
                                          data_aprovacao, autorizante, ano_processo, numero_processo)
SELECT p.ano, nextval('kolmo_mat.sq_solicitacao_compra'), 1, p.abertura - interval '2 days', m.codigo, m.quantidade,
       m.unidade, 5, 'S', p.abertura - interval '1 day', 'COMPRADOR', p.ano, p.numero
  FROM mapa_processo p CROSS JOIN mapa_material m;

-- Participants with open quotations; the last one quotes in dollars.
CREATE TEMP TABLE mapa_participante AS
SELECT nextval('kolmo_mat.sq_cotacao_compra_fornecedor') AS id, f.ordem, f.codigo,
       CASE WHEN f.ordem = :participantes AND f.ordem > 1 THEN 2 ELSE 1 END AS moeda
  FROM mapa_fornecedor f;
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem,
                                                 codigo_moeda, prazo_entrega, id_condicao_pagamento_compra, encerrada,
                                                 enviou_proposta, formato_envio, data_validade)
SELECT sp.id, p.id_cotacao_compra, sp.codigo, sp.ordem, sp.moeda, 5 + sp.ordem % 10, 1 + sp.ordem % 6, 0, 1, 'E',
       p.abertura + interval '30 days'
  FROM mapa_participante sp CROSS JOIN mapa_processo p;
-- Each participant's items side by side in the table, as adding a supplier to a process writes them.
INSERT INTO kolmo_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
                                               quantidade, quantidade_compra, valor_unitario, tipo_imposto, valor_imposto,
                                               percentual_icms, valor_total, prazo_entrega, marca)
SELECT sp.id, m.codigo, m.unidade, m.quantidade, m.quantidade, v.unitario, 'P', 5, 18,
       round(v.unitario * m.quantidade * 1.23, 2), 5 + sp.ordem % 10, 'MARCA ' || sp.codigo
  FROM mapa_participante sp
 CROSS JOIN mapa_processo p
 CROSS JOIN mapa_material m,
       LATERAL (SELECT round(m.preco * (0.95 + ((sp.codigo + m.codigo) % 11) / 100.0)
                             / kolmo_fin.valor_indice(sp.moeda, p.abertura), 4) AS unitario) v
 ORDER BY sp.ordem, m.codigo;
UPDATE kolmo_mat.cotacao_compra_fornecedor cf
   SET valor_total = t.total
  FROM (SELECT cm.id_cotacao_compra_fornecedor, sum(cm.valor_total) AS total
          FROM kolmo_mat.cotacao_compra_material cm
          JOIN mapa_participante sp ON sp.id = cm.id_cotacao_compra_fornecedor
         GROUP BY cm.id_cotacao_compra_fornecedor) t
 WHERE cf.id_cotacao_compra_fornecedor = t.id_cotacao_compra_fornecedor;

-- Past purchases: two invoices of 20 materials each per block of 20, an older one from a
-- participant and, for every third block, a newer one from a demo supplier outside the quotation.
CREATE TEMP TABLE mapa_nota AS
SELECT nextval('kolmo_mat.sq_nota_entrada') AS sequencial, b.bloco, n.recente,
       CASE WHEN n.recente THEN 1 ELSE (SELECT codigo FROM mapa_fornecedor
                                         WHERE ordem = 1 + b.bloco % :participantes) END AS fornecedor,
       date_trunc('day', kolmo.sysdate()) - CASE WHEN n.recente THEN 10 ELSE 40 END * interval '1 day' AS entrada
  FROM generate_series(0, (:materiais - 1) / 20) AS b (bloco)
 CROSS JOIN (VALUES (false), (true)) AS n (recente)
 WHERE NOT n.recente OR b.bloco % 3 = 0;
INSERT INTO kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, data_emissao,
                                    data_entrada)
SELECT sequencial, 1, fornecedor, 900000 + sequencial, entrada - interval '2 days', entrada FROM mapa_nota;
INSERT INTO kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade,
                                    quantidade_conversao, valor_unitario, valor_total)
SELECT n.sequencial, m.codigo, m.unidade, m.quantidade, m.quantidade, round(m.preco * 0.97, 4),
       round(m.quantidade * m.preco * 0.97, 2)
  FROM mapa_nota n JOIN mapa_material m ON (m.posicao - 1) / 20 = n.bloco;

ANALYZE kolmo_mat.processo_compra, kolmo_mat.cotacao_compra, kolmo_mat.cotacao_compra_fornecedor,
        kolmo_mat.cotacao_compra_material, kolmo_mat.solicitacao_compra, kolmo_mat.material,
        kolmo_mat.nota_entrada, kolmo_mat.item_entrada, kolmo_mat.fornecedor;

SELECT ano || '/' || numero AS processo FROM mapa_processo;
