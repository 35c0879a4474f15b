SELECT /*PRG# 7155*/ P.id_pagamento_fatura, P.sequencial_titulo_pagar, P.codigo_tipo_baixa, P.data, P.valor_bruto,
       P.acrescimo1, P.acrescimo2, P.desconto1, P.desconto2, P.valor_liquido,
       CA1.conta AS conta_ca1, CA2.conta AS conta_ca2, CD1.conta AS conta_cd1, CD2.conta AS conta_cd2,
       T.codigo_especie, T.numero_titulo, T.data_vencimento, T.valor,
       CAST(0 AS numeric) AS valor_aberto, CAST(NULL AS timestamp) AS data_base,
       CAST(0 AS numeric) AS valor_aberto_dia, CAST(NULL AS timestamp) AS data_dia,
       CA1.descricao AS descricao_conta_ca1, CA2.descricao AS descricao_conta_ca2,
       CD1.descricao AS descricao_conta_cd1, CD2.descricao AS descricao_conta_cd2
  FROM kolmo_fin.pagamento_fatura P
  JOIN kolmo_fin.titulo_pagar T ON T.sequencial_titulo_pagar = P.sequencial_titulo_pagar
  LEFT JOIN kolmo_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = P.conta_acrescimo1
  LEFT JOIN kolmo_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = P.conta_acrescimo2
  LEFT JOIN kolmo_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = P.conta_desconto1
  LEFT JOIN kolmo_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = P.conta_desconto2
 WHERE P.id_pagamento_fatura = :id_pagamento_fatura
