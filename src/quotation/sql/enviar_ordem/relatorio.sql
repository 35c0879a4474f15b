-- The printed purchase order: one row per approved item of the orders of the key list :chave
-- (kolmo.clausula_in, the orders' sequencial_ordem_compra), or only of the order :sequencial when
-- it is not 0; by order and material. Amounts stay numeric; the tax of each item and the totals
-- are rounded to cents as the order prints them, so the lines add up to the total shown.
SELECT /*PRG# 7131*/ o.sequencial_ordem_compra,
       o.ano_ordem_compra,
       o.numero_ordem_compra,
       o.ano_ordem_compra || '/' || o.numero_ordem_compra ordem_compra,
       o.ano_processo || '/' || o.numero_processo processo,
       o.ano_processo,
       o.numero_processo,
       o.codigo_empresa,
       o.codigo_fornecedor,
       substr(nvl(kolmo_mat.f_condicao_pagamento(o.ano_ordem_compra, o.numero_ordem_compra), cp.descricao), 1, 400) condicao_pagamento,
       t.total_item,
       t.total_item total_geral,
       t.total_icms,
       t.total_st,
       o.ipi total_ipi,
       o.ipi,
       o.frete,
       o.acrescimos,
       o.desconto,
       o.valor_acrescimos valor_acrescimo,
       o.valor_descontos valor_desconto,
       o.valor_total valor_ordem,
       o.data_emissao,
       o.enviada,
       o.observacao,
       o.data_aprovado,
       t.total_item + o.ipi + t.total_st + o.frete - o.valor_descontos + o.valor_acrescimos + t.total_icms valor_total_ordem,
       t.total_item_imposto,
       t.total_item_imposto_st,
       i.id_item_compra,
       i.codigo_material,
       i.quantidade,
       i.codigo_unidade_medida unidade_medida,
       i.valor_unitario,
       i.percentual_icms,
       i.percentual_ipi,
       i.valor_icms_st,
       i.marca,
       i.aprovado,
       trunc(i.valor_total, 2) + round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)
         + round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2) + nvl(i.valor_icms_st, 0) valor,
       round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2) valor_ipi,
       nvl(kolmo_mat.nome_material(i.codigo_material, o.codigo_fornecedor), m.nome) material,
       m.codigo_grupo,
       m.codigo_familia,
       round(extract(epoch FROM o.previsao_entrega - CASE WHEN nvl(pm.metodo_calc_prazo_entrega_oc, 'E') = 'A' AND o.aprovado = 'S'
                                                           THEN o.data_aprovado
                                                           WHEN pm.metodo_calc_prazo_entrega_oc = 'V'
                                                           THEN date_trunc('day', kolmo.sysdate())
                                                           ELSE o.data_emissao
                                                      END) / 86400)
         || ' Dia(s) (' || to_char(o.previsao_entrega, 'DD/MM/YYYY') || ')' previsao,
       o.codigo_fornecedor || ' - ' || f.razao_social fornecedor,
       nvl(f.nome_fantasia, f.razao_social) razao_social_fornecedor,
       concat_ws(' ', f.endereco, f.numero) for_endereco,
       f.fone for_fone,
       f.fax for_fax,
       f.e_mail e_mail_fornecedor,
       translate(f.cgc, './-', '') for_cgc,
       translate(f.inscricao_estadual, './-', '') for_inscricao_estadual,
       f.cidade for_cidade,
       f.nome_vendedor,
       f.cep for_cep,
       e.razao_social empresa,
       e.nome_fantasia emp_fantasia,
       concat_ws(' ', e.endereco, e.numero) emp_endereco,
       concat(e.cep, '   ', nvl(ec.nome, e.cidade), ' - ', nvl(ec.uf, e.uf)) emp_municipio,
       concat(e.fone, '  /  ', e.fax) emp_fone_fax,
       translate(e.cgc, './-', '') emp_cnpj,
       translate(e.inscricao_estadual, './-', '') emp_ie,
       concat(nvl(ec.nome, e.cidade), '/', nvl(ec.uf, e.uf)) local_pagamento,
       l.descricao_local,
       l.endereco endereco_entrega,
       l.bairro bairro_entrega,
       l.cep cep_entrega,
       lc.nome cidade_entrega,
       lc.uf uf_entrega,
       CASE o.tipo_frete WHEN 'C' THEN 'CIF' WHEN 'F' THEN 'FOB' WHEN 'R' THEN 'A Retirar' END tipo_frete,
       n.cifra cifra_moeda,
       n.descricao descricao_moeda,
       en.nome fantasia,
       nvl(w.aprovadores, ao.nome) usuario_aprovacao,
       nvl(pm.imprime_prazo_pgto_oc, 'D') imprime_prazo_pgto_oc
  FROM kolmo_mat.ordem_compra o
  JOIN kolmo_mat.item_compra i
    ON i.ano_ordem_compra = o.ano_ordem_compra
   AND i.numero_ordem_compra = o.numero_ordem_compra
   AND i.aprovado = 1
  JOIN kolmo_mat.fornecedor f
    ON f.codigo_fornecedor = o.codigo_fornecedor
  JOIN kolmo_mat.material m
    ON m.codigo_material = i.codigo_material
  JOIN kolmo_fis.empresa e
    ON e.codigo_empresa = o.codigo_empresa
  JOIN kolmo_mat.local_entrega l
    ON l.sequencial_local_entrega = o.sequencial_local_entrega
  JOIN kolmo_fin.indice n
    ON n.codigo_indice = o.codigo_indice
  JOIN kolmo_mat.cotacao_compra c
    ON c.ano_processo = o.ano_processo
   AND c.numero_processo = o.numero_processo
  JOIN kolmo_mat.cotacao_compra_fornecedor cf
    ON cf.id_cotacao_compra = c.id_cotacao_compra
   AND cf.codigo_fornecedor = o.codigo_fornecedor
  LEFT JOIN kolmo_mat.condicao_pagamento_compra cp
    ON cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
  LEFT JOIN kolmo_fin.cidade ec
    ON ec.codigo_cidade = e.codigo_cidade
  LEFT JOIN kolmo_fin.cidade lc
    ON lc.codigo_cidade = l.codigo_cidade
  LEFT JOIN kolmo_mat.parametro_materiais pm
    ON pm.codigo_empresa = o.codigo_empresa
  LEFT JOIN kolmo_rh.funcionario fc
    ON upper(fc.username) = upper(o.usuario_criacao)
  LEFT JOIN kolmo_ven.entidade en
    ON en.id_entidade = fc.id_entidade
 CROSS JOIN LATERAL (SELECT sum(trunc(it.valor_total, 2)) total_item,
                            sum(round(it.quantidade * it.valor_unitario * it.percentual_icms / 100, 2)) total_icms,
                            sum(round(nvl(it.valor_icms_st, 0), 2)) total_st,
                            sum(it.valor_total + round(it.quantidade * it.valor_unitario * it.percentual_ipi / 100, 2)) total_item_imposto,
                            sum(it.valor_total + round(it.quantidade * it.valor_unitario * it.percentual_icms / 100, 2)) total_item_imposto_st
                       FROM kolmo_mat.item_compra it
                      WHERE it.ano_ordem_compra = o.ano_ordem_compra
                        AND it.numero_ordem_compra = o.numero_ordem_compra
                        AND it.aprovado = 1) t
  LEFT JOIN LATERAL (SELECT string_agg(concat(fw.nome, ' (', hw.usuario, ') - ', to_char(hw.data, 'DD/MM/YYYY HH24:MI')), '; '
                                       ORDER BY hw.data, hw.id_historico_workflow) aprovadores
                       FROM kolmo_ger.historico_workflow hw
                       LEFT JOIN kolmo_rh.funcionario fw
                         ON upper(fw.username) = upper(hw.usuario)
                      WHERE hw.id_tabela_base = 2
                        AND hw.resposta = 'A'
                        AND hw.chave = o.sequencial_ordem_compra) w
    ON true
  LEFT JOIN LATERAL (SELECT fa.nome
                       FROM kolmo_mat.aprovacao_ordem_compra a
                       LEFT JOIN kolmo_rh.funcionario fa
                         ON fa.codigo_funcionario = a.codigo_funcionario
                      WHERE a.sequencial_ordem_compra = o.sequencial_ordem_compra
                      ORDER BY a.data DESC, a.id_aprovacao_ordem_compra DESC
                      LIMIT 1) ao
    ON true
 WHERE o.sequencial_ordem_compra IN (SELECT k.numero FROM kolmo.clausula_in k WHERE k.chave = :chave)
   AND (CAST(:sequencial AS numeric) = 0 OR o.sequencial_ordem_compra = :sequencial)
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra, i.codigo_material
