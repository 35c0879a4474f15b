delete /* PRG #7408 */ from kolmo_mat.condicao_pagamento_compra_item
 where id_condicao_pagamento_compra_i = :old_id_condicao_pagamento_compra_i
