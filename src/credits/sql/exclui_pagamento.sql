SELECT /*PRG# 7155*/ kolmo_fin.pkg_credito_pagar__exclui_pagamento(:id_pagamento_fatura) FROM dual
