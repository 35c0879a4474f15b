-- Purchase requests as the consumption and purchase history sheet prints them, one row per
-- request: sequencial_solicitacao is the number written with the digits of the year followed by
-- those of the request number (2007/32657 gives 200732657, 2007/5 gives 20075); solicitante is
-- the requesting employee's name; material, familia and grupo are names; the tax percentages are
-- the material's.
CREATE VIEW kolmo_mat.v_historico_consumo_compra AS
  SELECT s.codigo_empresa,
         s.ano_solicitacao,
         s.numero_solicitacao,
         CAST(CAST(CAST(s.ano_solicitacao AS bigint) AS text) || CAST(CAST(s.numero_solicitacao AS bigint) AS text)
              AS numeric)                     AS sequencial_solicitacao,
         s.data,
         s.previsao_entrega,
         s.quantidade,
         s.codigo_unidade_medida,
         fu.nome                              AS solicitante,
         s.codigo_material,
         m.nome                               AS material,
         f.nome                               AS familia,
         g.nome                               AS grupo,
         m.icms_entrada,
         m.ipi_entrada,
         m.icms_saida,
         m.ipi_saida,
         s.observacao
    FROM kolmo_mat.solicitacao_compra s
    JOIN kolmo_mat.material m ON m.codigo_material = s.codigo_material
    LEFT JOIN kolmo_mat.familia f ON f.codigo_familia = m.codigo_familia
    LEFT JOIN kolmo_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
    LEFT JOIN kolmo_rh.funcionario fu ON fu.codigo_funcionario = s.codigo_funcionario;
