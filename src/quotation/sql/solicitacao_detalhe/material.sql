-- What a request needs of its material: names, family and group (and whether the group is
-- active), unit, default warehouse, lead time, and the identification valid now.
select /*PRG# 2073*/ m.nome material, m.codigo_familia, f.nome familia, m.codigo_grupo, g.nome grupo,
       coalesce(g.ativo, 0) grupo_ativo, u.descricao unidade_medida, coalesce(i.compra, 0) efetua_compra,
       coalesce(i.confirma, 0) confirma, i.id_identificacao, m.data_visto, m.codigo_almoxarifado,
       coalesce(m.lead_time, 0) lead_time, coalesce(m.aplicacao_direta, 0) aplicacao_direta, m.tipo_material,
       kolmo.sysdate() data_servidor
  from kolmo_mat.material m
  left join kolmo_mat.familia f on f.codigo_familia = m.codigo_familia
  left join kolmo_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo
  left join kolmo_mat.unidade_medida u on u.codigo_unidade_medida = m.codigo_unidade_medida
  left join lateral (select x.id_identificacao, x.confirma, x.compra
                       from kolmo_mat.identificacao x
                      where x.codigo_material = m.codigo_material
                        and x.data_inicial <= kolmo.sysdate()
                        and (x.data_final is null or x.data_final >= kolmo.sysdate())
                      order by x.data_inicial desc, x.id_identificacao desc
                      limit 1) i on true
 where m.codigo_material = :codigo_material
