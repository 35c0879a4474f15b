-- A request's attachments go before the request.
delete /*PRG# 2073*/ from kolmo_mat.solicitacao_compra_anexos
 where ano_solicitacao = :ano_solicitacao
   and numero_solicitacao = :numero_solicitacao
