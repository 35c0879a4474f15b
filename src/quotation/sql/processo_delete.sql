delete from kolmo_mat.processo_compra
 where ano_processo = :old_ano_processo
   and numero_processo = :old_numero_processo
