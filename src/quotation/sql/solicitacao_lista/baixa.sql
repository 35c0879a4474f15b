update /*PRG# 2073*/ kolmo_mat.solicitacao_compra
   set data_baixa = kolmo.sysdate(), usuario_baixa = current_user
 where (ano_solicitacao, numero_solicitacao) in
       (select ano, numero from unnest(CAST(:anos AS numeric[]), CAST(:numeros AS numeric[])) s(ano, numero))
