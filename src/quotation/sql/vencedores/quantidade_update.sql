update /*PRG# 8006*/ kolmo_mat.cotacao_compra_material
   set quantidade = :quantidade
 where id_cotacao_compra_fornecedor = :OLD_id_cotacao_compra_fornecedor
   and codigo_material = :OLD_codigo_material
   and CAST(quantidade AS double precision) IS NOT DISTINCT FROM CAST(:OLD_quantidade AS double precision)
