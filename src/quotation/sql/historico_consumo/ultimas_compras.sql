-- The three newest receipt lines of the material that delivered purchase orders, newest first,
-- with the order, the supplier and its contact in the order's process (else the supplier's seller).
select /*PRG# 2073*/ *
  from (select row_number() over (order by n.data_entrada desc, n.sequencial_nota_entrada desc, i.sequencial_item_entrada desc) linha,
               CAST(CAST(o.ano_ordem_compra AS bigint) AS text) || '/' || CAST(CAST(o.numero_ordem_compra AS bigint) AS text) ordem_compra,
               n.data_entrada, f.cgc, substr(f.razao_social, 1, 40) fornecedor, o.previsao_entrega, i.valor_unitario, i.quantidade, f.fone,
               coalesce(p.vendedor, f.nome_vendedor) vendedor
          from kolmo_mat.item_entrada i
          join kolmo_mat.nota_entrada n on n.sequencial_nota_entrada = i.sequencial_nota_entrada
          join kolmo_mat.ordem_compra_entregue oe on oe.sequencial_nota_entrada = n.sequencial_nota_entrada
          join kolmo_mat.ordem_compra o on o.ano_ordem_compra = oe.ano_ordem_compra and o.numero_ordem_compra = oe.numero_ordem_compra
          join kolmo_mat.fornecedor f on f.codigo_fornecedor = o.codigo_fornecedor
          left join kolmo_mat.participante_compra p on p.ano_processo = o.ano_processo and p.numero_processo = o.numero_processo
                                                   and p.codigo_fornecedor = o.codigo_fornecedor
         where i.codigo_material = :material) compras
 where linha <= 3
 order by linha
