select /*PRG#7131*/ id_cotacao_compra_fornecedor, valor_total
  from kolmo_mat.pkg_cotacao_compra_material__grava_itens(:codigo_material, :codigo_unidade_medida, :itens)
