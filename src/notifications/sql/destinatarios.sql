-- The recipients of a notification: one row per entity of the list, in the list's order, ticked,
-- with the entity's addresses of the notification's type joined by ";" (an address without a type
-- counts as personal, 'PE'). An entity without such addresses still gets its row, with no address.
SELECT CAST(1 AS numeric) selecionado,
       e.id_entidade,
       e.codigo_entidade codigo_cliente,
       e.nome razao_social,
       string_agg(CASE WHEN coalesce(m.tipo_mail, 'PE') = CAST(:tipo_mail AS varchar) THEN m.email END, ';'
                  ORDER BY m.id_entidade_email) email
  FROM kolmo_ven.entidade e
  LEFT JOIN kolmo_ven.entidade_email m ON m.id_entidade = e.id_entidade
 WHERE e.id_entidade = ANY (CAST(:entidades AS numeric[]))
 GROUP BY e.id_entidade, e.codigo_entidade, e.nome
 ORDER BY array_position(CAST(:entidades AS numeric[]), e.id_entidade)
