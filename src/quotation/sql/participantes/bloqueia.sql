SELECT /*PRG# 7131*/ ano_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia(:id_cotacao_compra)
