call /*PRG# 7131*/ kolmo_mat.pkg_cotacao_compra__apurar_vencedor(:id_cotacao_compra, :data_base, :converter)
