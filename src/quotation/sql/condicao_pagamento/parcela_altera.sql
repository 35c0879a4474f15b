update /* PRG #7408 */ kolmo_mat.condicao_pagamento_compra_item
   set codigo_forma_pagamento = :codigo_forma_pagamento,
       percentual_pagamento = :percentual_pagamento,
       data = :data
 where id_condicao_pagamento_compra_i = :old_id_condicao_pagamento_compra_i
