-- The supplier portal's rights. Two roles:
--   kolmo_portal  what the portal program logs in as (a login role of the installation is made a
--                 member of it): it may only call the portal's routines, never read a table.
--   kolmo_web     owns those routines (they run with its rights, SECURITY DEFINER) and holds
--                 just the table rights they need; item changes are logged under its name,
--                 KOLMO_WEB, which the map shows as "Fornecedor".
-- Every routine but the token's issue takes a token's hash and reaches only that participant's rows.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kolmo_web') THEN
    CREATE ROLE kolmo_web NOLOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kolmo_portal') THEN
    CREATE ROLE kolmo_portal NOLOGIN;
  END IF;
END $$;

GRANT USAGE ON SCHEMA kolmo, kolmo_mat, kolmo_fis, kolmo_fin TO kolmo_web;
GRANT SELECT ON kolmo_mat.cotacao_compra, kolmo_mat.cotacao_compra_fornecedor, kolmo_mat.cotacao_compra_material,
                kolmo_mat.processo_compra, kolmo_mat.fornecedor, kolmo_mat.material, kolmo_mat.material_fornecedor,
                kolmo_mat.condicao_pagamento_compra, kolmo_fis.empresa, kolmo_fin.indice,
                kolmo_mat.cotacao_compra_portal_token
   TO kolmo_web;
-- Only for the share lock on the quotation header (SELECT ... FOR SHARE asks for an update right).
GRANT UPDATE (id_cotacao_compra) ON kolmo_mat.cotacao_compra TO kolmo_web;
GRANT UPDATE (quantidade_compra, valor_unitario, tipo_imposto, percentual_icms, valor_imposto, valor_icms_st,
              valor_desconto, valor_acrescimo, valor_total, marca, prazo_entrega)
   ON kolmo_mat.cotacao_compra_material TO kolmo_web;
GRANT UPDATE (prazo_entrega, data_validade, id_condicao_pagamento_compra, observacao_fornecedor, valor_total,
              encerrada_web)
   ON kolmo_mat.cotacao_compra_fornecedor TO kolmo_web;
GRANT INSERT ON kolmo_mat.cotacao_compra_portal_token, kolmo_mat.cotacao_compra_material_log TO kolmo_web;
GRANT USAGE ON SEQUENCE kolmo_mat.sq_cotacao_compra_portal_token, kolmo_mat.sq_cotacao_compra_material_log TO kolmo_web;

DO $$
DECLARE
  r record;
BEGIN
  FOR r IN SELECT p.oid::regprocedure AS routine, p.prosecdef AS exposed
             FROM pg_proc p
            WHERE p.pronamespace = 'kolmo_mat'::regnamespace
              AND (p.proname LIKE 'pkg\_portal\_cotacao\_\_%'
                   OR p.proname IN ('pkg_cotacao_compra_material__valor_total_item',
                                    'pkg_cotacao_compra_fornecedor__valor_total')) LOOP
    IF r.exposed THEN
      EXECUTE format('ALTER FUNCTION %s OWNER TO kolmo_web', r.routine);
      -- Buyers neither: a change made through them is logged as the supplier's.
      EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC, kolmo_user', r.routine);
      EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO kolmo_portal', r.routine);
    END IF;
  END LOOP;
END $$;
GRANT USAGE ON SCHEMA kolmo_mat TO kolmo_portal;
