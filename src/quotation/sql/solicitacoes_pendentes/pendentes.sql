-- The requests of a material approved or awaiting approval that have not become a purchase item,
-- of the company and warehouse (0: all), up to the base date. With the write-off option on, each
-- request dated by then, less its quantity when it was written off by then; with it off, each
-- request dated by then other than the one being entered, whose process has no purchase order.
select /*PRG# 2073*/ codigo_empresa, data, ano_solicitacao, numero_solicitacao, sum(quantidade) quantidade
  from (select s.codigo_empresa, s.data, s.ano_solicitacao, s.numero_solicitacao,
               case when CAST(s.data AS date) <= :p_data_base then s.quantidade else 0 end
               - case when s.data_baixa is not null and CAST(s.data_baixa AS date) <= :p_data_base then s.quantidade else 0 end
               quantidade
          from kolmo_mat.solicitacao_compra s
          join kolmo.config_kolmo c on c.utiliza_baixa_solicit_compra = 1
         where (CAST(s.data AS date) <= :p_data_base
                or (s.data_baixa is not null and CAST(s.data_baixa AS date) <= :p_data_base))
        union all
        select s.codigo_empresa, s.data, s.ano_solicitacao, s.numero_solicitacao, s.quantidade
          from kolmo_mat.solicitacao_compra s
          join kolmo.config_kolmo c on c.utiliza_baixa_solicit_compra = 0
         where CAST(s.data AS date) <= :p_data_base
           and not (s.ano_solicitacao = :p_ano_solicitacao and s.numero_solicitacao = :p_numero_solicitacao)
           and not exists (select 1 from kolmo_mat.ordem_compra o
                            where o.ano_processo = s.ano_processo and o.numero_processo = s.numero_processo)) p
 where exists (select 1 from kolmo_mat.solicitacao_compra s
                where s.ano_solicitacao = p.ano_solicitacao and s.numero_solicitacao = p.numero_solicitacao
                  and s.codigo_material = :p_codigo_material
                  and s.codigo_empresa = case when :p_codigo_empresa = 0 then s.codigo_empresa else :p_codigo_empresa end
                  and coalesce(s.codigo_almoxarifado, 0) = case when :p_codigo_almoxarifado = 0 then coalesce(s.codigo_almoxarifado, 0)
                                                                else :p_codigo_almoxarifado end
                  and s.aprovado in ('S', 'P')
                  and s.id_item_compra is null)
 group by codigo_empresa, data, ano_solicitacao, numero_solicitacao
 order by codigo_empresa, data, numero_solicitacao, ano_solicitacao
