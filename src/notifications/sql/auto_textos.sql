-- The subject and message templates of a notification process, for the lookup.
SELECT id_auto_texto "Código", assunto "Assunto", mensagem "Mensagem"
  FROM kolmo.auto_texto
 WHERE id_processo_notificacao = :id_processo_notificacao
