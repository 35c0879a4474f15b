SELECT /*PRG# 7155*/ kolmo_fin.pkg_credito_pagar__localiza_titulo(:id_credito_pagar, CAST(:criterio AS integer), :texto) AS sequencial_titulo_pagar FROM dual
