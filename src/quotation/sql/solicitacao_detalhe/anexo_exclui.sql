delete /*PRG# 2073*/ from kolmo_mat.solicitacao_compra_anexos
 where id_solicitacao_compra_anexos = :old_id_solicitacao_compra_anexos
