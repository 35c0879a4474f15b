SELECT /*PRG# 7154*/ C.*, F.razao_social AS razao_social_fornecedor, B.descricao AS descricao_tipo_baixa,
       N.numero_nota_saida AS documento, N.codigo_indice, I.cifra AS cifra_indice,
       C.valor - kolmo_fin.pkg_credito_pagar__total_identificado(C.id_credito_pagar) AS valor_pendente,
       N.codigo_empresa,
       CASE WHEN C.data_identificacao IS NULL THEN 'Pendente' ELSE 'Identificado' END AS situacao,
       CASE WHEN C.data_identificacao IS NOT NULL
            THEN to_char(C.data_identificacao, 'DD/MM/YYYY') || ' - ' || C.usuario_identificacao END AS data_usuario_identificacao
  FROM kolmo_fin.credito_pagar C
  JOIN kolmo_mat.fornecedor F ON F.codigo_fornecedor = C.codigo_fornecedor
  LEFT JOIN kolmo_fin.tipo_baixa B ON B.codigo_tipo_baixa = C.codigo_tipo_baixa
  LEFT JOIN kolmo_mat.nota_devolucao D ON D.id_nota_devolucao = C.id_nota_devolucao
  LEFT JOIN kolmo_mat.nota_saida N ON N.sequencial_nota_saida = D.sequencial_nota_saida
  LEFT JOIN kolmo_fin.indice I ON I.codigo_indice = N.codigo_indice
 WHERE C.data >= CAST(:data_inicial AS date)
   AND C.data < CAST(:data_final AS date) + 1
   AND (CAST(:codigo_fornecedor AS numeric) = 0 OR C.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric))
   AND (CAST(:chave AS numeric) = 0 OR C.id_credito_pagar = CAST(:chave AS numeric))
   /*PENDENTE(R) AND (C.data_identificacao IS NULL) PENDENTE(R)*/
   /*IDENTIFICADO(R) AND (C.data_identificacao IS NOT NULL) IDENTIFICADO(R)*/
/* Clausula ORDER BY */
 ORDER BY F.razao_social, N.codigo_indice, C.data, N.numero_nota_saida
