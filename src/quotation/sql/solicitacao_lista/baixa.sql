update /*PRG# 2073*/ kolmo_mat.solicitacao_compra
   set data_baixa = current_timestamp, usuario_baixa = current_user
 where numero_solicitacao = any (CAST(:numeros AS numeric[]))
