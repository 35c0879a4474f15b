-- 1 when the current database user may work with the company, else 0 (also for a company that
-- does not exist): the companies listed for the user in kolmo.usuario_empresa, or every company
-- when none is listed for the user (the view kolmo.empresas_permitidas).
CREATE FUNCTION kolmo.permissao_empresa(p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM kolmo.empresas_permitidas p WHERE p.codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;
