-- Companies the current database user may work with: those listed for the user in
-- kolmo.usuario_empresa, or every company when the user has no rows there.
CREATE VIEW kolmo.empresas_permitidas AS
  SELECT e.codigo_empresa
    FROM kolmo_fis.empresa e
   WHERE NOT EXISTS (SELECT 1 FROM kolmo.usuario_empresa u WHERE upper(u.usuario) = upper(current_user))
      OR EXISTS (SELECT 1
                   FROM kolmo.usuario_empresa u
                  WHERE upper(u.usuario) = upper(current_user)
                    AND u.codigo_empresa = e.codigo_empresa);
