SELECT /*PRG# 7155*/ P.*, CAST(NULL AS numeric) AS id_pagamento_fatura,
       CA1.descricao AS descricao_conta_ca1, CA2.descricao AS descricao_conta_ca2,
       CD1.descricao AS descricao_conta_cd1, CD2.descricao AS descricao_conta_cd2
  FROM kolmo_fin.pkg_credito_pagar__calcula_pagamento(:id_credito_pagar, :sequencial_titulo_pagar) P
  LEFT JOIN kolmo_fis.conta_contabil CA1 ON CA1.codigo_conta_contabil = kolmo_fin.pkg_credito_pagar__conta_contabil(:codigo_empresa, P.conta_ca1, 1)
  LEFT JOIN kolmo_fis.conta_contabil CA2 ON CA2.codigo_conta_contabil = kolmo_fin.pkg_credito_pagar__conta_contabil(:codigo_empresa, P.conta_ca2, 2)
  LEFT JOIN kolmo_fis.conta_contabil CD1 ON CD1.codigo_conta_contabil = kolmo_fin.pkg_credito_pagar__conta_contabil(:codigo_empresa, P.conta_cd1, 3)
  LEFT JOIN kolmo_fis.conta_contabil CD2 ON CD2.codigo_conta_contabil = kolmo_fin.pkg_credito_pagar__conta_contabil(:codigo_empresa, P.conta_cd2, 4)
