-- The purchase requests an order item buys, by request. The commitment column shows the stock
-- account instead for a stock request under the unified chart of accounts: the material group's
-- account, or with utiliza_grupo_contas = 1 the account of the family and group for the request's
-- company (else for any company).
SELECT /*PRG# 7131*/ s.ano_solicitacao || ' / ' || s.numero_solicitacao solicitacao,
       s.quantidade,
       concat_ws(' - ', s.codigo_objeto_custo, oc.descricao) objeto,
       CASE WHEN k.plano_contas_unificado = 1 AND s.tipo = 1
            THEN concat_ws(' - ', cc.conta, cc.descricao)
            ELSE concat_ws(' - ', s.codigo_empenho, em.descricao)
       END empenho,
       s.observacao,
       fu.nome nome_solicitante,
       CASE WHEN s.autorizante IS DISTINCT FROM s.codigo_usuario THEN s.autorizante END aprov_eletronicamente_por
  FROM kolmo_mat.solicitacao_compra s
  JOIN kolmo_mat.material m
    ON m.codigo_material = s.codigo_material
  LEFT JOIN kolmo_mat.grupo g
    ON g.codigo_familia = m.codigo_familia
   AND g.codigo_grupo = m.codigo_grupo
  LEFT JOIN kolmo_ger.objeto_custo oc
    ON oc.codigo_objeto_custo = s.codigo_objeto_custo
  LEFT JOIN kolmo_ger.empenho em
    ON em.codigo_empenho = s.codigo_empenho
  LEFT JOIN kolmo_rh.funcionario fu
    ON fu.codigo_funcionario = s.codigo_funcionario
  CROSS JOIN (SELECT nvl(max(plano_contas_unificado), 0) plano_contas_unificado,
                     nvl(max(utiliza_grupo_contas), 0) utiliza_grupo_contas
                FROM kolmo.config_kolmo) k
  LEFT JOIN LATERAL (SELECT c.conta, c.descricao
                       FROM kolmo_fis.conta_contabil c
                      WHERE c.codigo_conta_contabil =
                            CASE WHEN k.utiliza_grupo_contas = 0 THEN g.conta_contabil
                                 ELSE (SELECT gc.conta_estoque
                                         FROM kolmo_mat.grupo_conta_contabil gc
                                        WHERE gc.codigo_familia = m.codigo_familia
                                          AND gc.codigo_grupo = m.codigo_grupo
                                        ORDER BY CASE WHEN gc.codigo_empresa = s.codigo_empresa THEN 0 ELSE 1 END, gc.codigo_empresa
                                        LIMIT 1)
                            END) cc
    ON true
 WHERE s.id_item_compra = :id_item_compra
 ORDER BY s.ano_solicitacao, s.numero_solicitacao
