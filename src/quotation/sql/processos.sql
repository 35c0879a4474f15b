select p.*,
       p.ano_processo || '-' || p.numero_processo documento,
       to_char(p.data_abertura, 'MM') mes_abertura,
       to_char(p.data_abertura, 'YYYY') ano_abertura,
       c.id_cotacao_compra,
       p.ano_processo || '/' || p.numero_processo processo_compra,
       l.descricao_local,
       u.username nome_usuario,
       substr(kolmo_mat.pkg_cotacao_compra__concatena_ordem_compra(p.ano_processo, p.numero_processo), 1, 100) ordem_compra,
       s.codigo_situacao_compra,
       case s.codigo_situacao_compra
         when 1 then 'Pendente'
         when 2 then 'Liberado Aprovação'
         when 3 then 'Aprovado'
         when 4 then 'Reprovado'
         when 5 then 'Aguardando Recebimento'
         when 6 then 'Recebimento em Atraso'
         when 7 then 'Recebimento Parcial'
         when 8 then 'Recebimento Integral'
         else 'Baixadas'
       end situacao_compra,
       (select count(*)
          from kolmo_mat.hist_alt_cotacao_compra h
         where h.id_cotacao_compra = c.id_cotacao_compra) existe_historico,
       nvl(f.qtde_encerrada, 0) qtde_encerrada,
       nvl(f.qtde_total, 0) qtde_total,
       nvl(f.qtde_encerrada, 0) || '/' || nvl(f.qtde_total, 0) qtde_grid,
       case
         when nvl(f.qtde_encerrada, 0) = 0 then 'vermelho'
         when f.qtde_encerrada = f.qtde_total then 'verde'
         else 'amarelo'
       end situacao_cor_grid
  from kolmo_mat.processo_compra p
  join kolmo_mat.cotacao_compra c
    on c.ano_processo = p.ano_processo
   and c.numero_processo = p.numero_processo
  join kolmo_mat.local_entrega l
    on l.sequencial_local_entrega = p.sequencial_local_entrega
  join all_users u
    on u.username = p.codigo_usuario
  left join lateral (select sum(cf.encerrada) qtde_encerrada,
                            count(*) qtde_total
                       from kolmo_mat.cotacao_compra_fornecedor cf
                      where cf.id_cotacao_compra = c.id_cotacao_compra) f
    on true
 cross join lateral (
       select case
                -- 9: an order written off with an item nothing of which was received
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                               join kolmo_mat.item_compra i
                                 on i.ano_ordem_compra = o.ano_ordem_compra
                                and i.numero_ordem_compra = o.numero_ordem_compra
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo
                                and o.data_baixa is not null
                                and i.quantidade_recebida = 0) then 9
                -- 8: orders, each written off or received in full
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo)
                 and not exists (select 1
                                   from kolmo_mat.ordem_compra o
                                   join kolmo_mat.item_compra i
                                     on i.ano_ordem_compra = o.ano_ordem_compra
                                    and i.numero_ordem_compra = o.numero_ordem_compra
                                  where o.ano_processo = p.ano_processo
                                    and o.numero_processo = p.numero_processo
                                    and o.data_baixa is null
                                    and i.quantidade_recebida <> i.quantidade) then 8
                -- 7: an open order partly received, with a delivery
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo
                                and o.data_baixa is null
                                and exists (select 1
                                              from kolmo_mat.item_compra i
                                             where i.ano_ordem_compra = o.ano_ordem_compra
                                               and i.numero_ordem_compra = o.numero_ordem_compra
                                               and i.quantidade_recebida < i.quantidade)
                                and exists (select 1
                                              from kolmo_mat.ordem_compra_entregue e
                                             where e.ano_ordem_compra = o.ano_ordem_compra
                                               and e.numero_ordem_compra = o.numero_ordem_compra)) then 7
                -- 6 and 5: a sent order without delivery, late or not yet due
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo
                                and o.enviada = 1
                                and o.previsao_entrega < trunc(kolmo.sysdate())
                                and not exists (select 1
                                                  from kolmo_mat.ordem_compra_entregue e
                                                 where e.ano_ordem_compra = o.ano_ordem_compra
                                                   and e.numero_ordem_compra = o.numero_ordem_compra)) then 6
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo
                                and o.enviada = 1
                                and o.previsao_entrega >= trunc(kolmo.sysdate())
                                and not exists (select 1
                                                  from kolmo_mat.ordem_compra_entregue e
                                                 where e.ano_ordem_compra = o.ano_ordem_compra
                                                   and e.numero_ordem_compra = o.numero_ordem_compra)) then 5
                -- 4: orders, all refused
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo)
                 and not exists (select 1
                                   from kolmo_mat.ordem_compra o
                                  where o.ano_processo = p.ano_processo
                                    and o.numero_processo = p.numero_processo
                                    and nvl(o.aprovado, ' ') <> 'N') then 4
                -- 3: an order approved and not sent
                when exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo
                                and o.aprovado = 'S'
                                and o.enviada = 0) then 3
                -- 2: released for approval, an order not decided yet
                when p.situacao = 'E'
                 and exists (select 1
                               from kolmo_mat.ordem_compra o
                              where o.ano_processo = p.ano_processo
                                and o.numero_processo = p.numero_processo
                                and o.aprovado is null) then 2
                -- 1: no order yet, or orders of a process not released
                when not exists (select 1
                                   from kolmo_mat.ordem_compra o
                                  where o.ano_processo = p.ano_processo
                                    and o.numero_processo = p.numero_processo)
                  or p.situacao <> 'E' then 1
              end codigo_situacao_compra) s
 where p.codigo_empresa = :codigo_empresa
   and p.data_abertura between :data_inicial and :data_final
   and s.codigo_situacao_compra in (select ci.numero
                                      from kolmo.clausula_in ci
                                     where ci.chave = 99)
 order by c.id_cotacao_compra desc
