SELECT /*PRG# 7155*/ T.sequencial_titulo_pagar AS "Chave", T.numero_titulo AS "Número Título",
       T.numero_titulo_banco AS "Número Título Banco", T.valor AS "Valor",
       kolmo_fin.pkg_titulo_pagar__valor_aberto(T.sequencial_titulo_pagar) AS "Valor Aberto",
       T.data_emissao AS "Data Emissão", T.data_vencimento AS "Data Vencimento",
       T.data_vencimento_original AS "Vencimento Original"
  FROM kolmo_fin.titulo_pagar T
 WHERE T.data_baixa IS NULL
   AND T.codigo_fornecedor = :codigo_fornecedor
   AND T.codigo_indice = :codigo_indice
   AND T.codigo_empresa_local = :codigo_empresa
/* Clausula WHERE */
 ORDER BY T.data_vencimento, T.numero_titulo
