delete from kolmo_mat.cotacao_compra_fornecedor
 where id_cotacao_compra in
   (select c.id_cotacao_compra
      from kolmo_mat.cotacao_compra c
     where c.ano_processo = :ano_processo
       and c.numero_processo = :numero_processo)
