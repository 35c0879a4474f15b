SELECT trim_scale(id_cotacao_compra_material)::text, nome_material, trim_scale(quantidade)::text, codigo_unidade_medida,
       trim_scale(quantidade_compra)::text, trim_scale(valor_unitario)::text, tipo_imposto,
       trim_scale(percentual_icms)::text, trim_scale(valor_imposto)::text, trim_scale(valor_icms_st)::text,
       trim_scale(valor_desconto)::text, trim_scale(valor_acrescimo)::text, round(valor_total, 2)::text, marca,
       trim_scale(prazo_entrega)::text
  FROM kolmo_mat.pkg_portal_cotacao__itens($1::bytea)
