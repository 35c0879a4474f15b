-- The materials the connected user may request: a stock row (of the warehouse, when one is
-- given), an active group granted to the user with the right to request purchases, not blocked;
-- for a stock request (type 1) only materials not of direct application. Material 0: all of them.
select /*PRG# 2073*/ distinct m.codigo_material "Código", m.nome "Descrição"
  from kolmo_mat.material m
  join kolmo_mat.estoque e on e.codigo_material = m.codigo_material
  join kolmo_mat.almoxarifado a on a.codigo_almoxarifado = e.codigo_almoxarifado
  left join kolmo_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = e.id_endereco_almoxarifado
  join kolmo_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo and g.ativo = 1
  join kolmo_mat.grupo_usuario gu on gu.codigo_familia = g.codigo_familia and gu.codigo_grupo = g.codigo_grupo
                                 and upper(trim(gu.usuario)) = upper(trim(:usuario)) and gu.solicita_compra = 1
 where coalesce((select h.tipo from kolmo_mat.historico_bloqueio_material h
                  where h.codigo_material = m.codigo_material order by h.data desc limit 1), 'D') <> 'B'
   and (:tipo <> 1 or coalesce(m.aplicacao_direta, 0) = 0)
   and (:codigo_almoxarifado = 0 or e.codigo_almoxarifado = :codigo_almoxarifado)
   and (:codigo_material = 0 or m.codigo_material = :codigo_material)
 order by m.nome
