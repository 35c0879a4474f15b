SELECT /*PRG# 7131*/ id_participante, posicao
  FROM kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(:id_cotacao_compra, :codigo_fornecedor, :codigo_material)
