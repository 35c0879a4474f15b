call /*PRG# 7131*/ kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(:id_cotacao_compra)
