-- A recipient's new address, stored in lower case under the notification's type unless the entity
-- already has it with that type (letter case ignored).
INSERT INTO kolmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT nextval('kolmo_ven.sq_entidade_email'), CAST(:id_entidade AS numeric), CAST(:tipo_mail AS varchar),
       lower(CAST(:email AS varchar))
 WHERE NOT EXISTS (SELECT 1
                     FROM kolmo_ven.entidade_email m
                    WHERE m.id_entidade = CAST(:id_entidade AS numeric)
                      AND coalesce(m.tipo_mail, 'PE') = CAST(:tipo_mail AS varchar)
                      AND lower(m.email) = lower(CAST(:email AS varchar)))
