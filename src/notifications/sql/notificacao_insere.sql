-- A queued e-mail, waiting (enviado = 0) for the mail dispatcher.
INSERT INTO kolmo.notificacao
       (id_notificacao, id_processo_notificacao, data_criacao, usuario_criacao, tipo, remetente, destinatario,
        assunto, mensagem, enviado, tabela, chave, codigo_empresa)
VALUES (:id_notificacao, :id_processo_notificacao, kolmo.sysdate(), upper(trim(user)), 'E', :remetente, :destinatario,
        :assunto, :mensagem, 0, :tabela, :chave, :codigo_empresa)
