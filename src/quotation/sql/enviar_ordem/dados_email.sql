-- What the e-mail of an order says: the company's order template (auto text linked to the
-- notification process 2), the process's default sender, the attachment limit and the supplier
-- entity. No row when the company has no template or it is not one of process 2.
SELECT /*PRG# 7131*/ CAST(concat(o.ano_ordem_compra, o.numero_ordem_compra) AS numeric) id_ordem_compra,
       pm.id_auto_texto_ordem_compra,
       pm.tamanho_maximo_anexo,
       a.assunto,
       a.mensagem,
       pn.remetente_default,
       pn.id_processo_notificacao,
       en.id_entidade,
       f.razao_social,
       f.cgc,
       e.codigo_empresa
  FROM kolmo_mat.ordem_compra o
  JOIN kolmo_mat.fornecedor f
    ON f.codigo_fornecedor = o.codigo_fornecedor
  JOIN kolmo_ven.entidade en
    ON en.id_entidade = f.id_entidade
  JOIN kolmo_fis.empresa e
    ON e.codigo_empresa = o.codigo_empresa
  JOIN kolmo_mat.parametro_materiais pm
    ON pm.codigo_empresa = e.codigo_empresa
  JOIN kolmo.auto_texto a
    ON a.id_auto_texto = pm.id_auto_texto_ordem_compra
  JOIN kolmo.processo_notificacao pn
    ON pn.id_processo_notificacao = a.id_processo_notificacao
 WHERE o.ano_ordem_compra = :ano_ordem_compra
   AND o.numero_ordem_compra = :numero_ordem_compra
   AND pn.id_processo_notificacao = 2
