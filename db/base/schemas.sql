-- The schemas of the ERP. Everything of ours lives in one of them; compatibility objects in public.
CREATE SCHEMA IF NOT EXISTS kolmo;
CREATE SCHEMA IF NOT EXISTS kolmo_mat;
CREATE SCHEMA IF NOT EXISTS kolmo_fis;
CREATE SCHEMA IF NOT EXISTS kolmo_fin;
CREATE SCHEMA IF NOT EXISTS kolmo_ven;
CREATE SCHEMA IF NOT EXISTS kolmo_rh;
CREATE SCHEMA IF NOT EXISTS kolmo_ger;
CREATE SCHEMA IF NOT EXISTS kolmo_man;

-- The role every application user belongs to; grants go to it (see grants.sql).
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kolmo_user') THEN
    CREATE ROLE kolmo_user NOLOGIN;
  END IF;
END $$;
