SELECT /*PRG# 7155*/ P.*, T.numero_titulo, T.valor, T.data_vencimento, T.codigo_especie,
       CA1.conta AS conta_ca1, CA2.conta AS conta_ca2, CD1.conta AS conta_cd1, CD2.conta AS conta_cd2,
       CA1.descricao AS descricao_conta_ca1, CA2.descricao AS descricao_conta_ca2,
       CD1.descricao AS descricao_conta_cd1, CD2.descricao AS descricao_conta_cd2,
       P.acrescimo1 + P.acrescimo2 AS acrescimos, P.desconto1 + P.desconto2 AS descontos
  FROM kolmo_fin.credito_pagar_identificado CI
  JOIN kolmo_fin.pagamento_fatura P ON P.id_pagamento_fatura = CI.id_pagamento_fatura
  JOIN kolmo_fin.titulo_pagar T ON T.sequencial_titulo_pagar = P.sequencial_titulo_pagar
  LEFT JOIN kolmo_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = P.conta_acrescimo1
  LEFT JOIN kolmo_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = P.conta_acrescimo2
  LEFT JOIN kolmo_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = P.conta_desconto1
  LEFT JOIN kolmo_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = P.conta_desconto2
 WHERE CI.id_credito_pagar = :id_credito_pagar
 ORDER BY P.id_pagamento_fatura
