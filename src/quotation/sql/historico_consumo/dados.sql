select /*PRG# 2073*/ m.estoque_minimo, m.lead_time, kolmo_mat.estoque_atual(m.codigo_material, kolmo.sysdate(), :empresa) estoque_atual
  from kolmo_mat.material m
 where m.codigo_material = :material
