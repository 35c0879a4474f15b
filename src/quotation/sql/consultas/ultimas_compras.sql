-- The material's last 10 purchases, newest issue date first.
select /*PRG# 1733*/ i.sequencial_item_entrada, f.razao_social fornecedor_ultima_compra,
       i.valor_total / case i.quantidade_conversao when 0 then 1 else i.quantidade_conversao end valor_ultima_compra,
       n.data_emissao data, n.codigo_empresa, n.numero_nota nota_entrada, i.quantidade_conversao, i.codigo_unidade_medida
  from kolmo_mat.item_entrada i
  join kolmo_mat.nota_entrada n
    on n.sequencial_nota_entrada = i.sequencial_nota_entrada
  join kolmo_mat.fornecedor f
    on f.codigo_fornecedor = n.codigo_fornecedor
 where i.codigo_material = :codigo_material
 order by n.data_emissao desc, n.numero_nota
 limit 10
