SELECT /*PRG# 7155*/ kolmo_fin.pkg_credito_pagar__altera_contas(:id_pagamento_fatura, :conta_ca1, :conta_ca2, :conta_cd1, :conta_cd2) FROM dual
