SELECT /*PRG# 7156*/ C.descricao
  FROM kolmo_fis.conta_contabil C
 WHERE C.conta = :conta
   AND (C.codigo_empresa = :codigo_empresa
        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM kolmo_fis.filial F WHERE F.codigo_empresa_filial = :codigo_empresa))
 ORDER BY (C.codigo_empresa = :codigo_empresa) DESC
 LIMIT 1
