SELECT /* PRG #7408 */ codigo_forma_pagamento "Código", descricao "Descrição" FROM kolmo_mat.forma_pagamento
