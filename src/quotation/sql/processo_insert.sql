insert into kolmo_mat.processo_compra
  (ano_processo, numero_processo, data_abertura, data_encerramento, descricao, situacao,
   codigo_usuario, codigo_empresa, sequencial_local_entrega, pos_for1, pos_for2, pos_for3, pos_for4, pos_for5)
values
  (:ano_processo, :numero_processo, :data_abertura, :data_encerramento, :descricao, :situacao,
   upper(user), :codigo_empresa, :sequencial_local_entrega, :pos_for1, :pos_for2, :pos_for3, :pos_for4, :pos_for5)
