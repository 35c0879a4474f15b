update kolmo_mat.processo_compra
   set descricao = :descricao, sequencial_local_entrega = :sequencial_local_entrega,
       pos_for1 = :pos_for1, pos_for2 = :pos_for2, pos_for3 = :pos_for3, pos_for4 = :pos_for4,
       pos_for5 = :pos_for5, redespacho = :redespacho
 where ano_processo = :old_ano_processo
   and numero_processo = :old_numero_processo
