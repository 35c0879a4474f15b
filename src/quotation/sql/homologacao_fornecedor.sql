select /*PRG# 7131*/ id_homolog_fornecedor, upper(descricao_situacao) situacao
  from kolmo_mat.v_brc_homolog_forncedor
 where codigo_fornecedor = :codigo_fornecedor
 order by data_final desc
