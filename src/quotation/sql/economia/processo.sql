-- The savings of one process, the sums of its awarded materials; no row while it has no winner.
SELECT /*PRG# 7131*/ E.valor_adjudicado,
       E.maior_cotacao,
       E.media_cotacao,
       E.valor_ideal,
       E.valor_ultima_compra,
       E.economia_maior_cotacao,
       E.economia_media_cotacao,
       E.acima_valor_ideal,
       E.economia_ultima_compra
  FROM kolmo_mat.v_economia_processo E
 WHERE E.ano_processo = :ano_processo
   AND E.numero_processo = :numero_processo
   AND E.codigo_material IS NULL
