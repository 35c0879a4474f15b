-- The savings of each awarded material of a purchase process; kolmo_mat.v_economia_processo
-- describes the figures and adds the process's sums. A plain grouping by process and material,
-- so that a condition on the process reaches the quotation's rows.
CREATE VIEW kolmo_mat.v_economia_material AS
WITH itens AS (
  SELECT c.ano_processo,
         c.numero_processo,
         p.codigo_empresa,
         p.data_abertura,
         cm.codigo_material,
         cm.codigo_unidade_medida,
         cm.vencedor,
         cm.quantidade_compra,
         round(cm.valor_total * t.taxa, 2) AS total
    FROM kolmo_mat.cotacao_compra c
    JOIN kolmo_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN kolmo_mat.cotacao_compra_fornecedor cf ON cf.id_cotacao_compra = c.id_cotacao_compra
    -- The currency's value once per participant, not per item (offset 0 keeps the call here).
   CROSS JOIN LATERAL (SELECT kolmo_fin.valor_indice(cf.codigo_moeda, p.data_abertura) AS taxa OFFSET 0) t
    JOIN kolmo_mat.cotacao_compra_material cm ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
),
materiais AS (
  SELECT i.ano_processo,
         i.numero_processo,
         i.codigo_empresa,
         i.data_abertura,
         i.codigo_material,
         max(i.codigo_unidade_medida)                              AS codigo_unidade_medida,
         sum(i.total) FILTER (WHERE i.vencedor = 1)                AS valor_adjudicado,
         sum(i.quantidade_compra) FILTER (WHERE i.vencedor = 1)    AS quantidade_adjudicada,
         max(i.total) FILTER (WHERE i.total > 0)                   AS maior_cotacao,
         round(avg(i.total) FILTER (WHERE i.total > 0), 2)         AS media_cotacao,
         min(i.total) FILTER (WHERE i.total > 0)                   AS valor_ideal
    FROM itens i
   GROUP BY i.ano_processo, i.numero_processo, i.codigo_empresa, i.data_abertura, i.codigo_material
  HAVING bool_or(i.vencedor = 1)
),
com_ultima_compra AS (
  SELECT m.*,
         u.valor_unitario AS valor_unitario_ultima_compra,
         round(u.valor_unitario * m.quantidade_adjudicada, 2) AS valor_ultima_compra
    FROM materiais m
    LEFT JOIN LATERAL (
      SELECT ie.valor_unitario
             / kolmo_mat.f_fator_conversao_compra(ie.codigo_material, ie.codigo_unidade_medida)
             * kolmo_mat.f_fator_conversao_compra(m.codigo_material, m.codigo_unidade_medida) AS valor_unitario
        FROM kolmo_mat.item_entrada ie
        JOIN kolmo_mat.nota_entrada n ON n.sequencial_nota_entrada = ie.sequencial_nota_entrada
       WHERE ie.codigo_material = m.codigo_material
         AND n.codigo_empresa = m.codigo_empresa
         AND n.data_entrada < date_trunc('day', m.data_abertura) + interval '1 day'
       ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC, ie.sequencial_item_entrada DESC
       LIMIT 1) u ON true
)
SELECT ano_processo,
       numero_processo,
       codigo_empresa,
       codigo_material,
       codigo_unidade_medida,
       quantidade_adjudicada,
       valor_adjudicado,
       maior_cotacao,
       media_cotacao,
       valor_ideal,
       valor_unitario_ultima_compra,
       valor_ultima_compra,
       maior_cotacao - valor_adjudicado       AS economia_maior_cotacao,
       media_cotacao - valor_adjudicado       AS economia_media_cotacao,
       valor_adjudicado - valor_ideal         AS acima_valor_ideal,
       valor_ultima_compra - valor_adjudicado AS economia_ultima_compra
  FROM com_ultima_compra;
