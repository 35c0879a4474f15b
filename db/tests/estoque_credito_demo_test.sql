-- The demo gives the request and credit screens real figures: stock and consumption of every
-- material, accounts and cost objects for its users, credits of both companies with open titles
-- and financial parameters.
BEGIN;
SELECT plan(7);

SELECT kolmo.congela_relogio('2027-01-12 10:15:00');
\set QUIET on
\ir ../demo/reference_data.sql
\ir ../demo/requests.sql
\ir ../demo/processes.sql
\ir ../demo/estoque_consumo.sql
\ir ../demo/classificacao_consumo.sql
\ir ../demo/creditos_fornecedor.sql

SELECT is((SELECT count(*) FROM kolmo_mat.estoque e
            WHERE kolmo_mat.estoque_atual_almoxarifado(e.codigo_material, e.codigo_almoxarifado, kolmo.sysdate())
                  IS DISTINCT FROM e.quantidade),
          0::bigint, 'the monthly movements of every stock row end at its quantity');
SELECT is((SELECT count(*) FROM kolmo_mat.material m
            WHERE NOT EXISTS (SELECT 1 FROM kolmo_mat.estoque e
                               WHERE e.codigo_material = m.codigo_material AND e.codigo_almoxarifado = m.codigo_almoxarifado
                                 AND e.ativo = 1)
               OR kolmo_mat.saidas(m.codigo_material, kolmo.sysdate() - interval '1 month', kolmo.sysdate() - interval '1 month', 0) = 0
               OR kolmo_mat.pkg_solicitacao_compra__consumo_medio_trimestre(m.codigo_material, kolmo.sysdate(), 0) = 0),
          0::bigint, 'every material has stock in its default warehouse and was consumed over the last months');
SELECT ok((SELECT count(*) FROM kolmo_mat.solicitacao_compra s
            WHERE kolmo_mat.pkg_solicitacao_compra__quantidade_solicitacao(s.codigo_material, 0, s.codigo_empresa, s.data,
                                                                           s.ano_solicitacao, s.numero_solicitacao) > 0) > 0
          AND (SELECT count(*) FROM kolmo_mat.material m
                WHERE kolmo_mat.pkg_ordem_compra__quantidade_pendente(m.codigo_material, 1) > 0) > 0,
          'some requests have other requests and undelivered orders of their material pending');

SELECT is((SELECT string_agg(u || ':' || grupos || '/' || objetos, ' ' ORDER BY u)
             FROM (SELECT u,
                          (SELECT count(*) FROM kolmo_mat.grupo_usuario g WHERE upper(g.usuario) = u AND g.solicita_compra = 1) AS grupos,
                          (SELECT count(DISTINCT o.codigo_objeto_custo)
                             FROM kolmo_rh.funcionario f
                             JOIN kolmo_ger.objeto_custo o
                               ON o.codigo_objeto_custo = f.codigo_objeto_custo
                               OR o.codigo_objeto_custo IN (SELECT ocf.codigo_objeto_custo FROM kolmo_ger.objeto_custo_funcionario ocf
                                                             WHERE ocf.codigo_funcionario = f.codigo_funcionario)
                            WHERE upper(f.username) = u AND o.ativo = 1) AS objetos
                     FROM unnest(ARRAY['ALMOXARIFE', 'COMPRADOR', 'COMPRADOR2']) u) x),
          'ALMOXARIFE:13/2 COMPRADOR:13/4 COMPRADOR2:4/2',
          'each demo user requests material groups with cost objects of its own or granted');
SELECT is((SELECT count(*) FROM kolmo_ger.empenho e
            WHERE e.tipo_empenho_financeiro = 1
              AND NOT EXISTS (SELECT 1 FROM kolmo_fis.conta_contabil c
                               WHERE c.conta = e.codigo_empenho AND c.codigo_empresa = 1
                                 AND kolmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0
                                 AND (c.possui_centro_custo = 0
                                      OR EXISTS (SELECT 1 FROM kolmo_fis.conta_contabil_objeto_custo o
                                                  WHERE o.codigo_conta_contabil = c.codigo_conta_contabil)))),
          0::bigint, 'every consumption commitment is a leaf account of the head office with the cost objects it needs');

SELECT is((SELECT count(*) FROM kolmo_fin.parametros p
            WHERE p.codigo_empresa IN (1, 2)
              AND (SELECT count(*) FROM kolmo_fis.conta_contabil c
                    WHERE c.conta IN (p.pag_acrescimo1, p.pag_acrescimo2, p.pag_desconto1, p.pag_desconto2)
                      AND c.codigo_empresa = 1
                      AND kolmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0) = 4),
          2::bigint, 'both companies have financial parameters whose default accounts are leaf accounts');

CREATE TEMP VIEW credito_demo AS
SELECT c.id_credito_pagar, ns.codigo_empresa, c.valor, c.data_identificacao,
       COALESCE((SELECT sum(p.valor_liquido) FROM kolmo_fin.credito_pagar_identificado i
                   JOIN kolmo_fin.pagamento_fatura p USING (id_pagamento_fatura)
                  WHERE i.id_credito_pagar = c.id_credito_pagar), 0) AS identificado,
       (SELECT max(kolmo_fin.pkg_titulo_pagar__valor_aberto(t.sequencial_titulo_pagar, c.data, 0))
          FROM kolmo_fin.titulo_pagar t
         WHERE t.data_baixa IS NULL AND t.codigo_fornecedor = c.codigo_fornecedor
           AND t.codigo_indice = ns.codigo_indice AND t.codigo_empresa_local = ns.codigo_empresa) AS maior_aberto
  FROM kolmo_fin.credito_pagar c
  JOIN kolmo_mat.nota_devolucao nd USING (id_nota_devolucao)
  JOIN kolmo_mat.nota_saida ns USING (sequencial_nota_saida);
SELECT results_eq(
  $$SELECT codigo_empresa, count(*) FILTER (WHERE data_identificacao IS NULL AND identificado < valor AND maior_aberto > 0),
           count(*) FILTER (WHERE data_identificacao IS NOT NULL AND identificado = valor), count(*)
      FROM credito_demo GROUP BY codigo_empresa ORDER BY codigo_empresa$$,
  $$VALUES (1::numeric, 3::bigint, 1::bigint, 4::bigint), (2, 2, 0, 2)$$,
  'both companies have pending credits with open titles to set them against; one credit is identified');

SELECT * FROM finish();
ROLLBACK;
