select /*PRG#7131*/ case count(distinct codigo_moeda) when 1 then 'N' else 'S' end converter
  from kolmo_mat.cotacao_compra_fornecedor
 where id_cotacao_compra = :id_cotacao_compra
