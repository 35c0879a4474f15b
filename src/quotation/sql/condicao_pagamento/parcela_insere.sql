insert /* PRG #7408 */ into kolmo_mat.condicao_pagamento_compra_item
       (id_condicao_pagamento_compra_i, id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento, data)
values (:id_condicao_pagamento_compra_i, :id_condicao_pagamento_compra, :codigo_forma_pagamento, :percentual_pagamento, :data)
