-- The stock account of the material's group: the group's account, or with grouped accounts the
-- group's stock account for the company (or for its head office).
select /*PRG# 2073*/ c.conta
  from kolmo_mat.material m
  join kolmo_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo
  join kolmo_fis.conta_contabil c on c.codigo_conta_contabil = g.conta_contabil
 where m.codigo_material = :codigo_material
   and (select utiliza_grupo_contas from kolmo.config_kolmo) = 0
union all
select c.conta
  from kolmo_mat.material m
  join kolmo_mat.grupo_conta_contabil gc on gc.codigo_familia = m.codigo_familia and gc.codigo_grupo = m.codigo_grupo
  join kolmo_fis.conta_contabil c on c.codigo_conta_contabil = gc.conta_estoque
 where m.codigo_material = :codigo_material
   and (select utiliza_grupo_contas from kolmo.config_kolmo) = 1
   and (gc.codigo_empresa = :codigo_empresa
        or gc.codigo_empresa in (select f.codigo_empresa from kolmo_fis.filial f where f.codigo_empresa_filial = :codigo_empresa))
