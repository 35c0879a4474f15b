delete from kolmo_mat.cotacao_compra
 where ano_processo = :ano_processo
   and numero_processo = :numero_processo
