-- The demo company loads and shows every situation of the process list in the default period.
BEGIN;
SELECT plan(10);

SELECT kolmo.congela_relogio('2027-01-12 10:15:00');
\set QUIET on
\ir ../demo/reference_data.sql
\ir ../demo/requests.sql
\ir ../demo/processes.sql

-- The situation of each process, by the rules of the process list, tried in order.
CREATE TEMP VIEW situacao_demo AS
SELECT p.ano_processo, p.numero_processo, p.data_abertura, p.codigo_empresa, p.descricao,
       CASE
         WHEN EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                        JOIN kolmo_mat.item_compra i USING (ano_ordem_compra, numero_ordem_compra)
                       WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                         AND o.data_baixa IS NOT NULL AND i.quantidade_recebida = 0) THEN 9
         WHEN o.existem AND NOT EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                                          JOIN kolmo_mat.item_compra i USING (ano_ordem_compra, numero_ordem_compra)
                                         WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                                           AND o.data_baixa IS NULL AND i.quantidade_recebida <> i.quantidade) THEN 8
         WHEN EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo AND o.data_baixa IS NULL
                         AND EXISTS (SELECT 1 FROM kolmo_mat.item_compra i
                                      WHERE (i.ano_ordem_compra, i.numero_ordem_compra) = (o.ano_ordem_compra, o.numero_ordem_compra)
                                        AND i.quantidade_recebida < i.quantidade)
                         AND EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra_entregue e
                                      WHERE (e.ano_ordem_compra, e.numero_ordem_compra) = (o.ano_ordem_compra, o.numero_ordem_compra))) THEN 7
         WHEN EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                         AND o.enviada = 1 AND o.previsao_entrega < date_trunc('day', kolmo.sysdate())
                         AND NOT EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra_entregue e
                                          WHERE (e.ano_ordem_compra, e.numero_ordem_compra) = (o.ano_ordem_compra, o.numero_ordem_compra))) THEN 6
         WHEN EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                         AND o.enviada = 1 AND o.previsao_entrega >= date_trunc('day', kolmo.sysdate())
                         AND NOT EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra_entregue e
                                          WHERE (e.ano_ordem_compra, e.numero_ordem_compra) = (o.ano_ordem_compra, o.numero_ordem_compra))) THEN 5
         WHEN o.existem AND NOT EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                                         WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                                           AND o.aprovado IS DISTINCT FROM 'N') THEN 4
         WHEN EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                       WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                         AND o.aprovado = 'S' AND o.enviada = 0) THEN 3
         WHEN p.situacao = 'E' AND EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                                            WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo
                                              AND o.aprovado IS NULL) THEN 2
         WHEN NOT o.existem OR p.situacao <> 'E' THEN 1
       END AS codigo
  FROM kolmo_mat.processo_compra p,
       LATERAL (SELECT EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra o
                                WHERE o.ano_processo = p.ano_processo AND o.numero_processo = p.numero_processo) AS existem) o;

SELECT bag_eq($$SELECT DISTINCT codigo FROM situacao_demo$$, $$SELECT generate_series(1, 9)$$,
              'every situation of the process list has a process');
SELECT is((SELECT count(*) FROM situacao_demo
            WHERE data_abertura NOT BETWEEN date_trunc('day', kolmo.sysdate()) - interval '30 days' AND kolmo.sysdate()),
          0::bigint, 'every process was opened in the default period of the list');
SELECT is((SELECT count(*) FROM kolmo_mat.processo_compra p
            WHERE NOT EXISTS (SELECT 1 FROM kolmo_mat.cotacao_compra c
                               WHERE (c.ano_processo, c.numero_processo) = (p.ano_processo, p.numero_processo))
               OR NOT EXISTS (SELECT 1 FROM kolmo_mat.local_entrega l WHERE l.sequencial_local_entrega = p.sequencial_local_entrega)
               OR NOT EXISTS (SELECT 1 FROM all_users u WHERE u.username = p.codigo_usuario)),
          0::bigint, 'every process has its quotation header, delivery place and a known user');
SELECT set_has(
  $$SELECT count(*) FILTER (WHERE cf.encerrada = 1) || '/' || count(cf.id_cotacao_compra_fornecedor)
      FROM kolmo_mat.cotacao_compra c
      LEFT JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra)
     GROUP BY c.id_cotacao_compra$$,
  $$VALUES ('0/0'), ('2/3'), ('3/3')$$,
  'the list shows quotations with no participant, some closed and all closed');
SELECT is((SELECT count(*) FROM kolmo_mat.ordem_compra o
            WHERE o.valor_total <> (SELECT sum(pc.valor_parcela) FROM kolmo_mat.pagamento_compra pc
                                     WHERE (pc.ano_processo, pc.numero_processo, pc.codigo_fornecedor)
                                         = (o.ano_processo, o.numero_processo, o.codigo_fornecedor))),
          0::bigint, 'the installments of every order add up to its total');
SELECT is((SELECT count(*) FROM kolmo_mat.solicitacao_compra
            WHERE aprovado = 'S' AND numero_processo IS NULL AND forma = 1 AND data_baixa IS NULL),
          20::bigint, 'approved requests wait to be pulled into a process');
SELECT is((SELECT count(*) FROM kolmo_mat.hist_alt_cotacao_compra), 1::bigint,
          'one quotation has an extended delivery term in its history');
SELECT is((SELECT count(DISTINCT codigo_moeda) FROM kolmo_mat.cotacao_compra_fornecedor), 2::bigint,
          'participants quote in two currencies');
SELECT is((SELECT string_agg(cf.id_cotacao_compra || '/' || cf.ordem, ', ' ORDER BY cf.id_cotacao_compra, cf.ordem)
             FROM kolmo_mat.cotacao_compra_fornecedor cf
            WHERE cf.valor_total IS DISTINCT FROM kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor)),
          NULL, 'every participant holds the total the total routine gives, those still quoting too');

-- The scale generator adds processes of every situation in the same way.
\set processos 18
\set fornecedores 5
\set materiais 12
\ir ../demo/scale.sql
SELECT results_eq(
  $$SELECT codigo, count(*) FROM situacao_demo WHERE descricao LIKE 'PROCESSO DE ESCALA %' GROUP BY codigo ORDER BY codigo$$,
  $$SELECT codigo, 2::bigint FROM generate_series(1, 9) AS codigo$$,
  'the scale generator spreads its processes evenly over the nine situations');

SELECT * FROM finish();
ROLLBACK;
