-- The changes made to a quotation's terms, newest first. The values are kept as text: the
-- trimmed text as a number, an empty text as 0 (a text that is no number shows empty).
select /*PRG# 8477*/ h.data_alteracao, h.usuario, h.nome_campo,
       case when coalesce(trim(h.valor_anterior), '') = '' then 0
            when trim(h.valor_anterior) ~ '^[-+]?[0-9]+([.,][0-9]+)?$' then cast(replace(trim(h.valor_anterior), ',', '.') as numeric)
       end valor_anterior,
       case when coalesce(trim(h.valor_atual), '') = '' then 0
            when trim(h.valor_atual) ~ '^[-+]?[0-9]+([.,][0-9]+)?$' then cast(replace(trim(h.valor_atual), ',', '.') as numeric)
       end valor_atual
  from kolmo_mat.hist_alt_cotacao_compra h
 where h.id_cotacao_compra = :id_cotacao_compra
 order by h.data_alteracao desc, h.id_hist_alt_cotacao_compra desc
