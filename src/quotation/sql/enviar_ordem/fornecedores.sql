-- The approved purchase orders of a process, one row each with its supplier and the way it goes
-- to the supplier: the participant's send format, else the supplier's invitation format. Unsent
-- orders start ticked. sequencial_ordem_compra names an order of any year in the key lists;
-- quantidade_envios is the send count the sending names back (two buyers never send one
-- reading twice).
SELECT /*PRG# 7131*/ o.codigo_fornecedor,
       coalesce(f.nome_fantasia, f.razao_social) razao_social_fornecedor,
       f.e_mail e_mail_fornecedor,
       f.nome_vendedor,
       f.id_entidade,
       CASE WHEN cf.formato_envio = 'I' THEN 'Impresso'
            WHEN cf.formato_envio = 'E' THEN 'E-mail'
            WHEN cf.formato_envio = 'W' THEN 'Web'
            WHEN f.forma_envio_cotacao = 'F' THEN 'Impresso'
            ELSE 'E-Mail'
       END forma_envio,
       CASE WHEN o.enviada = 1 THEN 0 ELSE 1 END enviar_ordem,
       o.ano_ordem_compra,
       o.numero_ordem_compra,
       o.ano_ordem_compra || '/' || o.numero_ordem_compra ordem_compra_fornecedor,
       o.sequencial_ordem_compra,
       o.quantidade_envios
  FROM kolmo_mat.ordem_compra o
  JOIN kolmo_mat.fornecedor f
    ON f.codigo_fornecedor = o.codigo_fornecedor
  LEFT JOIN kolmo_mat.cotacao_compra c
    ON c.ano_processo = o.ano_processo
   AND c.numero_processo = o.numero_processo
  LEFT JOIN kolmo_mat.cotacao_compra_fornecedor cf
    ON cf.id_cotacao_compra = c.id_cotacao_compra
   AND cf.codigo_fornecedor = o.codigo_fornecedor
 WHERE o.ano_processo = :ano_processo
   AND o.numero_processo = :numero_processo
   AND o.aprovado = 'S'
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra
