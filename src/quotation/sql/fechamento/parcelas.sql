select /*PRG# 7131*/ p.*,
       (select max(cp.descricao)
          from kolmo_mat.cotacao_compra c
          join kolmo_mat.cotacao_compra_fornecedor cf
            on cf.id_cotacao_compra = c.id_cotacao_compra
          join kolmo_mat.condicao_pagamento_compra cp
            on cp.id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
         where c.ano_processo = p.ano_processo
           and c.numero_processo = p.numero_processo
           and cf.codigo_fornecedor = p.codigo_fornecedor) descricao_pagamento,
       nvl(fp.dias, 0) dias,
       avg(nvl(fp.dias, 0)) over () media
  from kolmo_mat.pagamento_compra p
  left join kolmo_mat.forma_pagamento fp
    on fp.codigo_forma_pagamento = p.codigo_forma_pagamento
 where p.ano_processo = :ano_processo
   and p.numero_processo = :numero_processo
   and p.codigo_fornecedor = :codigo_fornecedor
 order by p.data_vencimento
