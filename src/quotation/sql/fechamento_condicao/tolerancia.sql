select /*PRG# 7131*/
       abs(cast(cast(:vencimento as timestamp) as date)
           - cast(kolmo_fin.pkg_financeiro__vencimento_prorrogado(o.codigo_empresa,
                    o.previsao_entrega + cast(:dias as numeric) * interval '1 day') as date))
         <= case when :tipo = 'D' then cast(:valor as numeric)
                 else cast(:valor as numeric) * cast(:media as numeric) / 100 end aceito,
       kolmo_fin.pkg_financeiro__vencimento_prorrogado(o.codigo_empresa, cast(:vencimento as timestamp)) prorrogado
  from kolmo_mat.ordem_compra o
 where o.ano_ordem_compra = :ano_ordem_compra
   and o.numero_ordem_compra = :numero_ordem_compra
