-- The participant's notes for printing, in three parts: 1 the change log of its items, 2 its
-- proposal note, 3 the supplier's own note.
select 1 quebra, m.nome nome_material, l.data_alteracao,
       case upper(l.usuario) when 'KOLMO_WEB' then 'Fornecedor' else l.usuario end usuario,
       l.nome_campo, l.valor_anterior, l.valor_atual, l.observacao
  from kolmo_mat.cotacao_compra_material_log l
  join kolmo_mat.cotacao_compra_material c
    on c.id_cotacao_compra_material = l.id_cotacao_compra_material
  join kolmo_mat.material m
    on m.codigo_material = c.codigo_material
 where c.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
union all
select 2, null, null, null, null, null, null, cf.observacao
  from kolmo_mat.cotacao_compra_fornecedor cf
 where cf.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
union all
select 3, null, null, null, null, null, null, cf.observacao_fornecedor
  from kolmo_mat.cotacao_compra_fornecedor cf
 where cf.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
 order by 1, 2, 3
