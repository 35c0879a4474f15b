update /*PRG# 2073*/ kolmo_mat.solicitacao_compra
   set data_baixa = null, usuario_baixa = null
 where numero_solicitacao = any (CAST(:numeros AS numeric[]))
