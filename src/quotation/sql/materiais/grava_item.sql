UPDATE  /*PRG#7131*/ kolmo_mat.cotacao_compra_material
   SET quantidade = :quantidade,
       quantidade_compra = :quantidade_compra,
       valor_unitario = :valor_unitario,
       codigo_unidade_medida = :codigo_unidade_medida,
       valor_imposto = :valor_imposto,
       percentual_icms = :percentual_icms,
       tipo_imposto = case :tipo_imposto when '%' then 'P' else 'V' end,
       valor_total = :valor_total,
       prazo_entrega = :prazo_entrega,
       marca = :marca,
       valor_acrescimo = :valor_acrescimo,
       valor_desconto = :valor_desconto,
       valor_icms_st = :valor_icms_st
 WHERE id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
   AND codigo_material = :codigo_material
