-- The purchasing addresses ("CP") of an entity, joined with ";".
SELECT /*PRG# 7131*/ string_agg(m.email, ';' ORDER BY m.id_entidade_email) emails
  FROM kolmo_ven.entidade_email m
 WHERE m.id_entidade = :id_entidade
   AND m.tipo_mail = 'CP'
