call /*PRG# 8007*/ kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(:id_cotacao_compra, :id_cotacao_compra_fornecedor,
                                                                        :codigo_material, :justificativa)
