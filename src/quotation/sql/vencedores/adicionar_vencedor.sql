call /*PRG# 8006*/ kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(:id_cotacao_compra, :codigo_material,
                                                                            CAST(:vencedores AS numeric[]), :justificativa)
