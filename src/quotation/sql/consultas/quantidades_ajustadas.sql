-- The participants of the process whose quantity of the material differs from the one requested.
select /*PRG# 1733*/ cf.codigo_fornecedor, cf.ordem, coalesce(f.nome_fantasia, f.razao_social) razao_social,
       cm.quantidade quantidade_ajustada, cm.codigo_unidade_medida, cm.justificativa_quantidade
  from kolmo_mat.cotacao_compra c
  join kolmo_mat.cotacao_compra_fornecedor cf
    on cf.id_cotacao_compra = c.id_cotacao_compra
  join kolmo_mat.cotacao_compra_material cm
    on cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
  join kolmo_mat.fornecedor f
    on f.codigo_fornecedor = cf.codigo_fornecedor
 where c.ano_processo = :ano_processo
   and c.numero_processo = :numero_processo
   and cm.codigo_material = :codigo_material
   and cm.quantidade_compra <> cm.quantidade
 order by cf.codigo_fornecedor
