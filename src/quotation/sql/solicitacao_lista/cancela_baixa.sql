update /*PRG# 2073*/ kolmo_mat.solicitacao_compra
   set data_baixa = null, usuario_baixa = null
 where (ano_solicitacao, numero_solicitacao) in
       (select ano, numero from unnest(CAST(:anos AS numeric[]), CAST(:numeros AS numeric[])) s(ano, numero))
