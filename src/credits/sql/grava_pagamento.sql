SELECT /*PRG# 7155*/ kolmo_fin.pkg_credito_pagar__grava_pagamento(:id_credito_pagar, :sequencial_titulo_pagar,
       :valor_bruto, :acrescimo1, :acrescimo2, :desconto1, :desconto2,
       :conta_ca1, :conta_ca2, :conta_cd1, :conta_cd2) AS id_pagamento_fatura FROM dual
