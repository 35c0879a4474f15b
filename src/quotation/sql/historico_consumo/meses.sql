-- The exits of the material from the company's warehouses in each of the last six months (this
-- one and the five before it), newest first, each named as "JUN/2026".
select /*PRG# 2073*/ (ARRAY['JAN', 'FEV', 'MAR', 'ABR', 'MAI', 'JUN', 'JUL', 'AGO', 'SET', 'OUT', 'NOV', 'DEZ'])
                     [CAST(extract(month from date_trunc('month', se.mes)) AS integer)]
                     || '/' || to_char(date_trunc('month', se.mes), 'YYYY') data,
       sum(se.quantidade_saida) valor
  from kolmo_mat.saldo_estoque se
  join kolmo_mat.almoxarifado a on a.codigo_almoxarifado = se.codigo_almoxarifado
 where a.codigo_empresa = :empresa
   and se.codigo_material = :material
   and se.mes >= date_trunc('month', kolmo.sysdate()) - interval '5 months'
   and se.mes < date_trunc('month', kolmo.sysdate()) + interval '1 month'
 group by date_trunc('month', se.mes)
 order by date_trunc('month', se.mes) desc
