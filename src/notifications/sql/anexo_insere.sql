-- A file of a queued e-mail: its whole content and its name without folders.
INSERT INTO kolmo.notificacao_anexo (id_notificacao_anexo, id_notificacao, anexo, nome_arquivo)
VALUES (nextval('kolmo.sq_notificacao_anexo'), :id_notificacao, :anexo, :nome_arquivo)
