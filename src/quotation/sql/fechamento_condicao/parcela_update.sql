update /*PRG# 7131*/ kolmo_mat.pagamento_compra
   set data_vencimento = :data_vencimento,
       valor_parcela = :valor_parcela
 where ano_processo = :old_ano_processo
   and numero_processo = :old_numero_processo
   and codigo_forma_pagamento = :old_codigo_forma_pagamento
   and codigo_fornecedor = :old_codigo_fornecedor
