-- Forgets the inconsistencies staged by this session.
CREATE PROCEDURE kolmo_fis.pkg_inconsistencia_contabil__zera_inconsistencia()
LANGUAGE sql
AS $$
  DELETE FROM kolmo_fis.inconsistencia_contabil_sessao WHERE sessao = kolmo.sessao_atual();
$$;
