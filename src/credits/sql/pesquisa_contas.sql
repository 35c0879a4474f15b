SELECT /*PRG# 7156*/ C.descricao AS "Descrição", C.conta AS "Conta Contábil"
  FROM kolmo_fis.conta_contabil C
 WHERE kolmo_fis.pkg_conta_contabil__possui_filhos(C.codigo_conta_contabil) = 0
   AND (C.codigo_empresa = :codigo_empresa
        OR C.codigo_empresa IN (SELECT F.codigo_empresa FROM kolmo_fis.filial F WHERE F.codigo_empresa_filial = :codigo_empresa))
   AND upper(C.descricao) LIKE :wordsearch
 ORDER BY C.descricao
