select /* PRG #7408 */ descricao, data
  from kolmo_mat.forma_pagamento
 where codigo_forma_pagamento = :codigo_forma_pagamento
