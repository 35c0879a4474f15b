-- The refusal of a payment form already in another installment of the condition, in the words
-- the closing check uses for it (the condition's description as its variable part); NULL when
-- the form is not repeated.
select /* PRG #7408 */ kolmo.pkg_erro__mensagem_erro('P0001: forma de pagamento repetida'
         || E'\nDETAIL: CONDICAO_FORMA_PAGAMENTO_REPETIDA'
         || E'\nHINT: ' || coalesce(cast(:descricao as text), '')) mensagem
 where exists (select 1
                 from kolmo_mat.condicao_pagamento_compra_item i
                where i.id_condicao_pagamento_compra = :id_condicao_pagamento_compra
                  and i.id_condicao_pagamento_compra_i <> :id_condicao_pagamento_compra_i
                  and i.codigo_forma_pagamento = :codigo_forma_pagamento)
