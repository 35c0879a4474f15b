select /*PRG# 7131*/ o.ano_ordem_compra || '/' || o.numero_ordem_compra oc,
       o.ano_ordem_compra,
       o.numero_ordem_compra,
       o.codigo_fornecedor,
       o.ano_processo || ' / ' || o.numero_processo processo,
       o.codigo_fornecedor || ' - ' || f.razao_social fornecedor,
       i.descricao,
       case o.tipo_frete when 'C' then 'CIF' when 'F' then 'FOB' else 'A Retirar' end tipo_frete,
       o.data_emissao,
       o.prazo_entrega || ' Dia(s)' previsao,
       case nvl(pm.metodo_calc_prazo_entrega_oc, 'E')
         when 'E' then to_char(o.previsao_entrega, 'DD/MM/YYYY')
         when 'A' then o.prazo_entrega || ' dias a contar da Data Aprovação da O.C.'
         when 'V' then o.prazo_entrega || ' dias a contar da Data Envio da O.C.'
         else o.prazo_entrega || 'dias'
       end descricao_previsao_entrega,
       o.observacao,
       t.subtotal,
       o.frete valor_frete,
       o.ipi valor_ipi,
       o.valor_descontos valor_desconto,
       o.valor_acrescimos valor_acrescimo,
       t.total_icms,
       t.total_st,
       substr(cp.descricao, 1, 100) condicao_pagamento,
       round(t.subtotal + o.ipi + t.total_icms + t.total_st + o.frete - o.valor_descontos + o.valor_acrescimos, 2) total_ordem,
       round(nvl(pg.total_parcelas, 0), 2) total_parcelas,
       cast(round((t.subtotal + o.ipi + t.total_icms + t.total_st + o.frete - o.valor_descontos + o.valor_acrescimos) * 100) as bigint) centavos_ordem,
       cast(round(nvl(pg.total_parcelas, 0) * 100) as bigint) centavos_parcelas
  from kolmo_mat.ordem_compra o
  join kolmo_mat.fornecedor f
    on f.codigo_fornecedor = o.codigo_fornecedor
  left join kolmo_fin.indice i
    on i.codigo_indice = o.codigo_indice
  left join kolmo_mat.parametro_materiais pm
    on pm.codigo_empresa = o.codigo_empresa
  left join kolmo_mat.cotacao_compra c
    on c.ano_processo = o.ano_processo
   and c.numero_processo = o.numero_processo
  left join kolmo_mat.cotacao_compra_fornecedor cf
    on cf.id_cotacao_compra = c.id_cotacao_compra
   and cf.codigo_fornecedor = o.codigo_fornecedor
  left join kolmo_mat.condicao_pagamento_compra cp
    on cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
 cross join lateral (select nvl(sum(round(ic.valor_total, 2)), 0) subtotal,
                            nvl(sum(round(ic.quantidade * ic.valor_unitario * ic.percentual_icms / 100, 2)), 0) total_icms,
                            nvl(sum(nvl(ic.valor_icms_st, 0)), 0) total_st
                       from kolmo_mat.item_compra ic
                      where ic.ano_ordem_compra = o.ano_ordem_compra
                        and ic.numero_ordem_compra = o.numero_ordem_compra) t
 cross join lateral (select sum(p.valor_parcela) total_parcelas
                       from kolmo_mat.pagamento_compra p
                      where p.ano_processo = o.ano_processo
                        and p.numero_processo = o.numero_processo
                        and p.codigo_fornecedor = o.codigo_fornecedor) pg
 where o.ano_processo = :ano_processo
   and o.numero_processo = :numero_processo
 order by o.numero_ordem_compra
