select /*PRG# 7131*/ ic.codigo_material,
       ic.percentual_icms,
       ic.percentual_ipi,
       ic.valor_total
         + round(ic.quantidade * ic.valor_unitario * ic.percentual_ipi / 100, 2)
         + round(ic.quantidade * ic.valor_unitario * ic.percentual_icms / 100, 2)
         + nvl(ic.valor_icms_st, 0) valor,
       ic.marca,
       substr(nvl(kolmo_mat.nome_material(ic.codigo_material, o.codigo_fornecedor), m.nome), 1, 100) descricao,
       ic.codigo_unidade_medida,
       ic.quantidade,
       ic.valor_unitario,
       nvl(ic.valor_icms_st, 0) valor_icms_st
  from kolmo_mat.item_compra ic
  join kolmo_mat.ordem_compra o
    on o.ano_ordem_compra = ic.ano_ordem_compra
   and o.numero_ordem_compra = ic.numero_ordem_compra
  join kolmo_mat.material m
    on m.codigo_material = ic.codigo_material
 where ic.ano_ordem_compra = :ano_ordem_compra
   and ic.numero_ordem_compra = :numero_ordem_compra
   and ic.aprovado = 1
 order by ic.codigo_material
