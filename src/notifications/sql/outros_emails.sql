-- The other addresses of an entity, for the lookup: every address whose type is not the
-- notification's own (an address without a type counts as personal, 'PE').
SELECT m.email "Email",
       CASE coalesce(m.tipo_mail, 'PE')
         WHEN 'FI' THEN 'Financeiro'
         WHEN 'FA' THEN 'Faturamento'
         WHEN 'CO' THEN 'Comercial'
         WHEN 'EX' THEN 'Exportação'
         WHEN 'PE' THEN 'Pessoal'
         WHEN 'CP' THEN 'Compras'
         ELSE 'Transferencia de Arquivos'
       END "Tipo de Email"
  FROM kolmo_ven.entidade_email m
  JOIN kolmo_ven.entidade e ON e.id_entidade = m.id_entidade
 WHERE e.codigo_entidade = :codigo_entidade
   AND coalesce(m.tipo_mail, 'PE') <> CAST(:tipo_excluido AS varchar)
