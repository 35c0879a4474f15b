select /* PRG #7408 */ i.id_condicao_pagamento_compra_i, i.id_condicao_pagamento_compra, i.codigo_forma_pagamento,
       i.percentual_pagamento, i.data, fp.descricao descricao_forma_pagamento
  from kolmo_mat.condicao_pagamento_compra_item i
  join kolmo_mat.forma_pagamento fp
    on fp.codigo_forma_pagamento = i.codigo_forma_pagamento
 where i.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
 order by i.id_condicao_pagamento_compra_i
