-- 1 when the cost object is granted to the connected user or is the user's own.
select /*PRG# 2073*/ count(*) permitido
  from kolmo_ger.objeto_custo oc
 where oc.codigo_objeto_custo = :codigo_objeto_custo
   and (exists (select 1 from kolmo_ger.objeto_custo_funcionario ocf
                  join kolmo_rh.funcionario f on f.codigo_funcionario = ocf.codigo_funcionario
                 where ocf.codigo_objeto_custo = oc.codigo_objeto_custo and upper(f.username) = upper(:usuario))
        or exists (select 1 from kolmo_rh.funcionario f
                    where f.codigo_objeto_custo = oc.codigo_objeto_custo and upper(f.username) = upper(:usuario)))
