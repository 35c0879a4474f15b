-- The four newest of: the material's requests without a process, and the undelivered purchase
-- orders of processes holding requests of the material bought as the material (with the sum of
-- those requests' quantities).
select /*PRG# 2073*/ *
  from (select s.data, s.quantidade,
               'PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:' || CAST(CAST(s.ano_solicitacao AS bigint) AS text) || '/'
               || CAST(CAST(s.numero_solicitacao AS bigint) AS text) situacao
          from kolmo_mat.solicitacao_compra s
         where s.codigo_material = :material
           and s.ano_processo is null
        union all
        select o.data_emissao, sum(s.quantidade),
               'ORDEM_COMPRA NÃO ENTREGUE, Nº:' || CAST(CAST(o.ano_ordem_compra AS bigint) AS text) || '/'
               || CAST(CAST(o.numero_ordem_compra AS bigint) AS text)
          from kolmo_mat.ordem_compra o
          join kolmo_mat.solicitacao_compra s on s.ano_processo = o.ano_processo and s.numero_processo = o.numero_processo
          join kolmo_mat.item_compra ic on ic.id_item_compra = s.id_item_compra and ic.codigo_material = :material
         where s.codigo_material = :material
           and not exists (select 1 from kolmo_mat.ordem_compra_entregue oe
                            where oe.ano_ordem_compra = o.ano_ordem_compra and oe.numero_ordem_compra = o.numero_ordem_compra)
         group by o.ano_ordem_compra, o.numero_ordem_compra, o.data_emissao) pedidos
 order by data desc
 limit 4
