call /*PRG# 7131*/ kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(:ano_processo, :numero_processo)
