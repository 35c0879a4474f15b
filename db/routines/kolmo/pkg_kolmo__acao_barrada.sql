-- 1 when the current user may not do the action ('INSERT', 'UPDATE' or 'DELETE') on the current
-- screen, else 0.
CREATE FUNCTION kolmo.pkg_kolmo__acao_barrada(p_acao varchar) RETURNS numeric
LANGUAGE sql STABLE
AS $$
  SELECT COALESCE((SELECT CASE upper(p_acao)
                            WHEN 'INSERT' THEN d.no_insert
                            WHEN 'UPDATE' THEN d.no_update
                            WHEN 'DELETE' THEN d.no_delete
                          END
                     FROM kolmo.direito_usuario d
                    WHERE d.usuario = upper(current_user)
                      AND d.tela = kolmo.pkg_kolmo__get_tela()), 0)
$$;
