-- Application users are members of kolmo_user; it may use every object of the ERP's schemas.
DO $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['public', 'kolmo', 'kolmo_mat', 'kolmo_fis', 'kolmo_fin', 'kolmo_ven', 'kolmo_rh', 'kolmo_ger', 'kolmo_man'] LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO kolmo_user', s);
    EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO kolmo_user', s);
    EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO kolmo_user', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO kolmo_user', s);
  END LOOP;
END $$;
