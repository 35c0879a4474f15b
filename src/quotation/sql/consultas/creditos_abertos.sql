-- The supplier's credits not yet identified, with what is still pending on each.
select c.*, f.razao_social razao_social_fornecedor, n.numero_nota_saida documento, i.codigo_indice,
       i.cifra cifra_indice,
       c.valor - coalesce((select sum(p.valor_liquido)
                             from kolmo_fin.credito_pagar_identificado ci
                             join kolmo_fin.pagamento_fatura p
                               on p.id_pagamento_fatura = ci.id_pagamento_fatura
                            where ci.id_credito_pagar = c.id_credito_pagar), 0) valor_pendente,
       n.codigo_empresa
  from kolmo_fin.credito_pagar c
  join kolmo_mat.fornecedor f
    on f.codigo_fornecedor = c.codigo_fornecedor
  join kolmo_mat.nota_devolucao d
    on d.id_nota_devolucao = c.id_nota_devolucao
  join kolmo_mat.nota_saida n
    on n.sequencial_nota_saida = d.sequencial_nota_saida
  join kolmo_fin.indice i
    on i.codigo_indice = n.codigo_indice
 where c.codigo_fornecedor = :codigo_fornecedor
   and c.data_identificacao is null
 order by c.codigo_fornecedor, c.data, n.numero_nota_saida
