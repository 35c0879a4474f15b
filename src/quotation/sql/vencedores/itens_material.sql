select /*PRG# 8006*/ cm.id_cotacao_compra_fornecedor,
       cf.codigo_fornecedor,
       nvl(f.nome_fantasia, f.razao_social) nome_fantasia,
       cm.quantidade,
       cm.vencedor,
       cm.codigo_material,
       cm.codigo_unidade_medida unidade_compra
  from kolmo_mat.cotacao_compra c
  join kolmo_mat.cotacao_compra_fornecedor cf on cf.id_cotacao_compra = c.id_cotacao_compra
  join kolmo_mat.cotacao_compra_material cm on cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
  join kolmo_mat.fornecedor f on f.codigo_fornecedor = cf.codigo_fornecedor
 where c.ano_processo = :ano_processo
   and c.numero_processo = :numero_processo
   and cm.codigo_material = :codigo_material
   and cm.quantidade > 0
 order by cf.ordem
