SELECT trim_scale(id_condicao_pagamento_compra)::text, descricao
  FROM kolmo_mat.pkg_portal_cotacao__condicoes($1::bytea)
