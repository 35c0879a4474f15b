SELECT /*PRG#7131*/ restantes
  FROM kolmo_mat.pkg_cotacao_compra__exclui_solicitacao(:id_cotacao_compra, :codigo_material, :ano_solicitacao, :numero_solicitacao)
