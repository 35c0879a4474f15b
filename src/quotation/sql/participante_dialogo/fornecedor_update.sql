-- Saves a supplier's data in its entity and in every role record of the entity, as one statement.
-- The supplier itself is written by its code (whatever roles its entity has) and only as it was
-- read: when another user changed it meanwhile, nothing counts as written and the save is
-- refused (the transaction takes the other tables' changes back).
WITH /*PRG #7371*/ entidade AS (
  UPDATE kolmo_ven.entidade
     SET nome = :razao_social, fantasia = :nome_fantasia, fone = :fone, fax = :fax, e_mail = :e_mail
   WHERE id_entidade = :OLD_id_entidade
), cliente AS (
  UPDATE kolmo_fin.cliente
     SET razao_social = :razao_social, nome_fantazia = :nome_fantasia, fone = :fone, fax = :fax, e_mail = :e_mail
   WHERE id_entidade = :OLD_id_entidade
     AND EXISTS (SELECT 1 FROM kolmo_ven.relacionamento_entidade R
                  WHERE R.id_entidade = :OLD_id_entidade AND R.codigo_tipo_entidade = 1)
), representante AS (
  UPDATE kolmo_fin.representante
     SET razao_social = :razao_social, nome_fantasia = :nome_fantasia, fone = :fone, fax = :fax, e_mail = :e_mail
   WHERE id_entidade = :OLD_id_entidade
     AND EXISTS (SELECT 1 FROM kolmo_ven.relacionamento_entidade R
                  WHERE R.id_entidade = :OLD_id_entidade AND R.codigo_tipo_entidade = 2)
), outros_fornecedores AS (
  UPDATE kolmo_mat.fornecedor
     SET razao_social = :razao_social, nome_fantasia = :nome_fantasia, fone = :fone, fax = :fax, e_mail = :e_mail,
         nome_vendedor = :nome_vendedor
   WHERE id_entidade = :OLD_id_entidade
     AND codigo_fornecedor <> :OLD_codigo_fornecedor
     AND EXISTS (SELECT 1 FROM kolmo_ven.relacionamento_entidade R
                  WHERE R.id_entidade = :OLD_id_entidade AND R.codigo_tipo_entidade = 3)
), transportadora AS (
  UPDATE kolmo_ven.transportadora
     SET razao_social = :razao_social, telefone = :fone, fax = :fax
   WHERE id_entidade = :OLD_id_entidade
     AND EXISTS (SELECT 1 FROM kolmo_ven.relacionamento_entidade R
                  WHERE R.id_entidade = :OLD_id_entidade AND R.codigo_tipo_entidade = 4)
), funcionario AS (
  UPDATE kolmo_rh.funcionario
     SET nome = :razao_social
   WHERE id_entidade = :OLD_id_entidade
     AND EXISTS (SELECT 1 FROM kolmo_ven.relacionamento_entidade R
                  WHERE R.id_entidade = :OLD_id_entidade AND R.codigo_tipo_entidade = 7)
)
UPDATE kolmo_mat.fornecedor
   SET razao_social = :razao_social, nome_fantasia = :nome_fantasia, fone = :fone, fax = :fax, e_mail = :e_mail,
       nome_vendedor = :nome_vendedor
 WHERE codigo_fornecedor = :OLD_codigo_fornecedor
   AND razao_social IS NOT DISTINCT FROM :OLD_razao_social
   AND nome_fantasia IS NOT DISTINCT FROM :OLD_nome_fantasia
   AND fone IS NOT DISTINCT FROM :OLD_fone
   AND fax IS NOT DISTINCT FROM :OLD_fax
   AND e_mail IS NOT DISTINCT FROM :OLD_e_mail
   AND nome_vendedor IS NOT DISTINCT FROM :OLD_nome_vendedor
