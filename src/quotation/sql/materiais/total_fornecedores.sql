select /*PRG#7131*/ count(*) total_fornecedor
  from kolmo_mat.cotacao_compra_fornecedor cf
  join kolmo_mat.cotacao_compra c
    on c.id_cotacao_compra = cf.id_cotacao_compra
 where c.ano_processo = :ano_processo
   and c.numero_processo = :numero_processo
