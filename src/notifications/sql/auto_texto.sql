-- One subject and message template.
SELECT assunto, mensagem
  FROM kolmo.auto_texto
 WHERE id_auto_texto = :id_auto_texto
