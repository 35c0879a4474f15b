-- The senders a notification may go out with: the process's default sender first, then every
-- address of the employee whose user is the session's.
SELECT remetente
  FROM (SELECT 1 ordem, 0 id, coalesce(p.remetente_default, '') remetente
          FROM kolmo.processo_notificacao p
         WHERE p.id_processo_notificacao = :id_processo_notificacao
        UNION ALL
        SELECT 2, m.id_entidade_email, m.email
          FROM kolmo_rh.funcionario f
          JOIN kolmo_ven.entidade_email m ON m.id_entidade = f.id_entidade
         WHERE upper(trim(f.username)) = upper(trim(user))) r
 ORDER BY ordem, id
