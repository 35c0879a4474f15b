-- The family/group pairs of the requests a filter left: the filtered request statement replaces
-- the marked line as the inline view s, with its family and group parameters at 0.
SELECT /*PRG# 7129*/ FA.CODIGO_FAMILIA, FA.NOME NOME_FAMILIA, G.CODIGO_GRUPO, G.NOME NOME_GRUPO, CAST(:empresa AS numeric) EMPRESA
  FROM kolmo_mat.familia FA
  JOIN kolmo_mat.grupo G ON G.CODIGO_FAMILIA = FA.CODIGO_FAMILIA
 WHERE EXISTS (SELECT 1
                 FROM (
SELECT CAST(NULL AS numeric) CODIGO_FAMILIA, CAST(NULL AS numeric) CODIGO_GRUPO /* SOLICITACOES */
                      ) s
                WHERE s.codigo_familia = FA.CODIGO_FAMILIA
                  AND s.codigo_grupo = G.CODIGO_GRUPO)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY FA.CODIGO_FAMILIA, G.CODIGO_GRUPO
