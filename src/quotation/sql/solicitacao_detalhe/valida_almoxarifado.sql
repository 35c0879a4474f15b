-- The warehouse of the company with a stock row of the material (material 0: of any material).
select /*PRG# 2073*/ distinct a.nome, a.codigo_almoxarifado, e.ativo
  from kolmo_mat.v_almoxarifado a
  join kolmo_mat.estoque e on e.codigo_almoxarifado = a.codigo_almoxarifado
 where a.codigo_empresa = :codigo_empresa
   and (e.codigo_material = :codigo_material or :codigo_material = 0)
   and a.codigo_almoxarifado = :codigo_almoxarifado
 order by e.ativo desc
