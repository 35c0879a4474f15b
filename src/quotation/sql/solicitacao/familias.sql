-- The family/group pairs with at least one pending request of a permitted company (any when
-- :empresa is 0).
SELECT /*PRG# 7129*/ FA.CODIGO_FAMILIA, FA.NOME NOME_FAMILIA, G.CODIGO_GRUPO, G.NOME NOME_GRUPO, CAST(:empresa AS numeric) EMPRESA
  FROM kolmo_mat.familia FA
  JOIN kolmo_mat.grupo G ON G.CODIGO_FAMILIA = FA.CODIGO_FAMILIA
 WHERE EXISTS (SELECT 1
                 FROM kolmo_mat.solicitacao_compra S
                 JOIN kolmo_mat.material M ON M.CODIGO_MATERIAL = S.CODIGO_MATERIAL
                 JOIN kolmo_rh.funcionario F ON F.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO
                WHERE M.CODIGO_FAMILIA = G.CODIGO_FAMILIA
                  AND M.CODIGO_GRUPO = G.CODIGO_GRUPO
                  AND S.ANO_PROCESSO IS NULL
                  AND S.NUMERO_PROCESSO IS NULL
                  AND S.FORMA = 1
                  AND S.APROVADO = 'S'
                  AND S.DATA_BAIXA IS NULL
                  AND S.USUARIO_BAIXA IS NULL
                  AND (S.CODIGO_EMPRESA = :empresa OR :empresa = 0)
                  AND S.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM kolmo.empresas_permitidas P))
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY FA.CODIGO_FAMILIA, G.CODIGO_GRUPO
