delete /*PRG# 2073*/ from kolmo_mat.solicitacao_compra
 where ano_solicitacao = :old_ano_solicitacao
   and numero_solicitacao = :old_numero_solicitacao
