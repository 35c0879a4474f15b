-- Purchase requests with the names the request list shows; ordem_compra is the number of the
-- purchase order that bought the request, 0 while none did.
CREATE VIEW kolmo_mat.v_solicitacao_compra_aberto AS
  SELECT s.*,
         m.nome                               AS material,
         u.descricao                          AS unidade_medida,
         f.nome                               AS familia,
         g.nome                               AS grupo,
         COALESCE(i.numero_ordem_compra, 0)   AS ordem_compra,
         os.descricao_ordem_servico
    FROM kolmo_mat.solicitacao_compra s
    JOIN kolmo_mat.material m ON m.codigo_material = s.codigo_material
    LEFT JOIN kolmo_mat.unidade_medida u ON u.codigo_unidade_medida = s.codigo_unidade_medida
    LEFT JOIN kolmo_mat.familia f ON f.codigo_familia = m.codigo_familia
    LEFT JOIN kolmo_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
    LEFT JOIN kolmo_mat.item_compra i ON i.id_item_compra = s.id_item_compra
    LEFT JOIN kolmo_man.ordem_servico os ON os.sequencial_ordem_servico = s.sequencial_ordem_servico;
