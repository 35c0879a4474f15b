SELECT /*PRG# 7155*/ C.data_identificacao,
       C.valor - kolmo_fin.pkg_credito_pagar__total_identificado(C.id_credito_pagar) AS valor_pendente,
       CASE WHEN C.data_identificacao IS NULL THEN 'Pendente' ELSE 'Identificado' END AS situacao,
       CASE WHEN C.data_identificacao IS NOT NULL
            THEN to_char(C.data_identificacao, 'DD/MM/YYYY') || ' - ' || C.usuario_identificacao END AS data_usuario_identificacao
  FROM kolmo_fin.credito_pagar C
 WHERE C.id_credito_pagar = :id_credito_pagar
