-- The shares of the other installments plus this one's, added as exact decimals at two places.
select /* PRG #7408 */ round(coalesce(sum(i.percentual_pagamento), 0) + round(cast(:percentual_pagamento as numeric), 2), 2) > 100 excedido
  from kolmo_mat.condicao_pagamento_compra_item i
 where i.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
   and i.id_condicao_pagamento_compra_i <> :id_condicao_pagamento_compra_i
