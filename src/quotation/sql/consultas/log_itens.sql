-- The change log of one participant's quoted items; "Fornecedor" for changes made on the web
-- portal. The note is read whole: it is edited here and written back.
select m.nome nome_material, l.id_cotacao_compra_material_log, l.data_alteracao,
       case upper(l.usuario) when 'KOLMO_WEB' then 'Fornecedor' else l.usuario end usuario,
       l.nome_campo, l.valor_anterior, l.valor_atual, l.observacao,
       c.id_cotacao_compra_fornecedor
  from kolmo_mat.cotacao_compra_material_log l
  join kolmo_mat.cotacao_compra_material c
    on c.id_cotacao_compra_material = l.id_cotacao_compra_material
  join kolmo_mat.material m
    on m.codigo_material = c.codigo_material
 where c.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
 order by m.nome, l.data_alteracao, l.id_cotacao_compra_material_log
