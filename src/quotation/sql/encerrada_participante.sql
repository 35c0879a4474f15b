select /*PRG#7131*/ Encerrada from kolmo_mat.cotacao_compra_fornecedor
 where id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
