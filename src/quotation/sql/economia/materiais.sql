-- The savings of one process per awarded material, by name, for the report "Economia do Processo".
SELECT /*PRG# 7131*/ E.codigo_material,
       substr(M.nome, 1, 250) nome_material,
       E.codigo_unidade_medida,
       E.quantidade_adjudicada,
       E.valor_adjudicado,
       E.maior_cotacao,
       E.media_cotacao,
       E.valor_ideal,
       E.valor_unitario_ultima_compra,
       E.valor_ultima_compra,
       E.economia_maior_cotacao,
       E.economia_media_cotacao,
       E.acima_valor_ideal,
       E.economia_ultima_compra
  FROM kolmo_mat.v_economia_processo E
  JOIN kolmo_mat.material M
    ON M.codigo_material = E.codigo_material
 WHERE E.ano_processo = :ano_processo
   AND E.numero_processo = :numero_processo
 ORDER BY M.nome, E.codigo_material
