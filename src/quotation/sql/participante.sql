-- Participants at positions :primeira..:ultima with what their column shows; the attached
-- document itself (anexo) is read only when it is opened.
SELECT /*PRG# 7131*/ cf.id_cotacao_compra_fornecedor, cf.id_cotacao_compra, cf.codigo_fornecedor, cf.ordem,
       cf.codigo_moeda, cf.tipo_frete, cf.valor_frete, cf.desconto, cf.tipo_desconto, cf.acrescimo,
       cf.tipo_acrescimo, cf.prazo_entrega, cf.data_validade, cf.sequencial_local_entrega,
       cf.id_condicao_pagamento_compra, cf.valor_total, cf.encerrada, cf.encerrada_web, cf.enviou_proposta,
       cf.formato_envio, cf.observacao, cf.observacao_fornecedor, cf.nome_anexo,
       i.descricao descricao_moeda,
       i.cifra cifra_moeda,
       cp.descricao descricao_condicao_pagamento,
       nvl(f.nome_fantasia, f.razao_social) razao_social_fornecedor,
       f.e_mail e_mail_fornecedor,
       f.nome_vendedor,
       f.id_entidade,
       case when cf.tipo_desconto = 'P' then '%' else '$' end descricao_tipo_desconto,
       case when cf.tipo_acrescimo = 'P' then '%' else '$' end descricao_tipo_acrescimo,
       (select count(*)
          from kolmo_fin.credito_pagar cr
         where cr.codigo_fornecedor = cf.codigo_fornecedor
           and cr.data_identificacao is null) tem_credito,
       nvl(case when f.nome_vendedor is not null then f.nome_vendedor || ' - ' end, '') || nvl(f.fone, '') "Vendedor",
       nvl(cf.formato_envio, 'W') tipo_envio_proposta,
       l.descricao_local,
       0 ordem_compra,
       nvl((select case when upper(h.descricao_situacao) = 'VIGENTE' then h.id_homolog_fornecedor else 0 end
              from kolmo_mat.v_brc_homolog_forncedor h
             where h.codigo_fornecedor = cf.codigo_fornecedor
             order by h.data_final desc
             limit 1), 0) id_homolog_vigente
  FROM kolmo_mat.cotacao_compra_fornecedor cf
  JOIN kolmo_mat.cotacao_compra c
    ON c.id_cotacao_compra = cf.id_cotacao_compra
  JOIN kolmo_fin.indice i
    ON i.codigo_indice = cf.codigo_moeda
  JOIN kolmo_mat.fornecedor f
    ON f.codigo_fornecedor = cf.codigo_fornecedor
  LEFT JOIN kolmo_mat.condicao_pagamento_compra cp
    ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
  LEFT JOIN kolmo_mat.local_entrega l
    ON l.sequencial_local_entrega = cf.sequencial_local_entrega
 WHERE c.ano_processo = :ano_processo
   AND c.numero_processo = :numero_processo
   AND cf.ordem BETWEEN :primeira AND :ultima
 ORDER BY cf.ordem
