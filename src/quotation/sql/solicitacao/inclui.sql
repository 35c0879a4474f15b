SELECT /*PRG# 7129*/ codigo_material
  FROM kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(:id_cotacao_compra, :ano_solicitacao, :numero_solicitacao)
