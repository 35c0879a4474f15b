-- The active warehouses of the company (with a stock row of the material, when one is given).
select /*PRG# 2073*/ distinct a.nome "Nome", a.codigo_almoxarifado "Almoxarifado"
  from kolmo_mat.v_almoxarifado a
  join kolmo_mat.estoque e on e.codigo_almoxarifado = a.codigo_almoxarifado
 where a.codigo_empresa = :codigo_empresa
   and e.ativo = 1
   and (:codigo_material = 0 or e.codigo_material = :codigo_material)
