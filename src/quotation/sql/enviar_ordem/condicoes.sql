-- The supply conditions printed under an order: the company's special conditions when a material
-- of the order falls under a special approval level that prints them (especial = 1), else its
-- general ones when an approval level prints them (especial = 0).
SELECT /*PRG# 7131*/ DISTINCT 1 especial,
       substr(cc.codigo_condicao_compra || ' - ' || cc.descricao, 1, 255) condicao
  FROM kolmo_mat.condicoes_compra cc
 WHERE cc.codigo_empresa = :codigo_empresa
   AND EXISTS (SELECT 1
                 FROM kolmo_mat.item_compra i
                 JOIN kolmo_mat.material m
                   ON m.codigo_material = i.codigo_material
                 JOIN kolmo_mat.alcada_especial ae
                   ON ae.codigo_empresa = cc.codigo_empresa
                  AND ae.codigo_familia = m.codigo_familia
                  AND ae.codigo_grupo = m.codigo_grupo
                  AND ae.imprime_condicoes = 1
                WHERE i.ano_ordem_compra = :ano_ordem_compra
                  AND i.numero_ordem_compra = :numero_ordem_compra)
UNION
SELECT DISTINCT 0,
       substr(cc.codigo_condicao_compra || ' - ' || cc.descricao, 1, 255)
  FROM kolmo_mat.condicoes_compra cc
 WHERE cc.codigo_empresa = :codigo_empresa
   AND EXISTS (SELECT 1 FROM kolmo_mat.alcada a WHERE a.codigo_empresa = cc.codigo_empresa AND a.imprime = 1)
 ORDER BY 1 DESC, 2
