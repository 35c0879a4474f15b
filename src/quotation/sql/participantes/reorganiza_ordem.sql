CALL /*PRG# 7131*/ kolmo_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(:id_cotacao_compra)
