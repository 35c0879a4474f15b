-- 1 when the newest blocking history row of the material blocks it.
select /*PRG# 2073*/ count(*) bloqueado
  from kolmo_mat.historico_bloqueio_material h
 where h.codigo_material = :codigo_material
   and h.tipo = 'B'
   and h.data = (select max(m.data) from kolmo_mat.historico_bloqueio_material m where m.codigo_material = :codigo_material)
