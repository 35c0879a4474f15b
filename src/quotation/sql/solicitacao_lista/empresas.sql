select 0 codigo_empresa, '<Todos>' razao_social
union all
select e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social
  from kolmo_fis.empresa e
 where e.codigo_empresa in (select p.codigo_empresa from kolmo.empresas_permitidas p)
 order by 2
