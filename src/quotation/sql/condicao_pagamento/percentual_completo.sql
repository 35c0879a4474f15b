-- The shares of the condition add up to 100, as exact decimals at two places (39.7 + 28.57 + 31.73).
select /* PRG #7408 */ round(coalesce(sum(i.percentual_pagamento), 0), 2) = 100 completo
  from kolmo_mat.condicao_pagamento_compra_item i
 where i.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
