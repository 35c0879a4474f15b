-- The material's stock per company and warehouse today.
select /*PRG# 1733*/ a.codigo_empresa, e.codigo_almoxarifado, a.nome, e.codigo_unidade_medida descricao,
       sum(kolmo_mat.estoque_atual_almoxarifado(e.codigo_material, e.codigo_almoxarifado, kolmo.sysdate())) quantidade_atual
  from kolmo_mat.estoque e
  join kolmo_mat.almoxarifado a
    on a.codigo_almoxarifado = e.codigo_almoxarifado
  join kolmo_mat.unidade_medida u
    on u.codigo_unidade_medida = e.codigo_unidade_medida
 where e.codigo_material = :codigo_material
 group by a.codigo_empresa, e.codigo_almoxarifado, a.nome, e.codigo_unidade_medida
 order by a.codigo_empresa, e.codigo_almoxarifado
