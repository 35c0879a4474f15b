SELECT /*PRG# 7155*/ kolmo_fin.pkg_credito_pagar__total_identificado(:id_credito_pagar) AS valor_total FROM dual
