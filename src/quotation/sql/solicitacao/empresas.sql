-- The companies of the dialog's selector: every permitted company and "(0) <Todas>".
SELECT /*PRG# 7129*/ codigo_empresa, razao_social
  FROM (SELECT e.codigo_empresa,
               '(' || trim(to_char(e.codigo_empresa, '09')) || ') ' || e.razao_social AS razao_social
          FROM kolmo_fis.empresa e
         WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM kolmo.empresas_permitidas p)
        UNION ALL
        SELECT 0, '(0) <Todas>') e
 ORDER BY razao_social
