select /*PRG#7131*/ round(case kolmo_mat.f_fator_conversao_compra(:codigo_material, :codigo_unidade_medida)
                            when 1 then :quantidade
                            else :quantidade * kolmo_mat.f_fator_conversao_compra(:codigo_material, :codigo_unidade_medida)
                          end, 2) quantidade_convertida
  from dual
