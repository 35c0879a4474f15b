select /*PRG#7131*/ cf.ordem, cf.id_cotacao_compra_fornecedor, cf.codigo_fornecedor, cf.codigo_moeda,
       case when m.moedas = 1 then 1 else kolmo_fin.valor_indice(cf.codigo_moeda, :data_base) end valor_indice,
       m.moedas
  from kolmo_mat.cotacao_compra_fornecedor cf
  join kolmo_mat.cotacao_compra c
    on c.id_cotacao_compra = cf.id_cotacao_compra
  cross join lateral (select count(distinct o.codigo_moeda) moedas
                        from kolmo_mat.cotacao_compra_fornecedor o
                       where o.id_cotacao_compra = c.id_cotacao_compra) m
 where c.ano_processo = :ano_processo
   and c.numero_processo = :numero_processo
 order by cf.ordem
