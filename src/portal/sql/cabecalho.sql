SELECT processo_compra, descricao_processo, empresa, fornecedor, coalesce(cifra_moeda, ''),
       trim_scale(prazo_entrega)::text, to_char(data_validade, 'YYYY-MM-DD'),
       trim_scale(id_condicao_pagamento_compra)::text, observacao_fornecedor,
       round(valor_total, 2)::text, encerrada, encerrada_web
  FROM kolmo_mat.pkg_portal_cotacao__cabecalho($1::bytea)
