call /*PRG#7126*/ kolmo_mat.pkg_cotacao_compra_material__justifica_quantidade(CAST(:participantes AS numeric[]),
                                                                             :codigo_material, :justificativa)
