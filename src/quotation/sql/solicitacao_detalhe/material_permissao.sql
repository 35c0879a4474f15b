-- 1 when the material's group is active and granted to the user with the right to request purchases.
select /*PRG# 2073*/ count(*) permitido
  from kolmo_mat.material m
  join kolmo_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo and g.ativo = 1
  join kolmo_mat.grupo_usuario gu on gu.codigo_familia = g.codigo_familia and gu.codigo_grupo = g.codigo_grupo
                                 and upper(trim(gu.usuario)) = upper(trim(:usuario)) and gu.solicita_compra = 1
 where m.codigo_material = :codigo_material
