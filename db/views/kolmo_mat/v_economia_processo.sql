-- What a purchase process saves: per awarded material of its quotation (codigo_material set; a
-- material without a winner has no row) and for the whole process (codigo_material NULL, the
-- sums of its material rows; unit, quantity and unit price NULL), the awarded total against
-- the quotations, the ideal value and the last purchase. Every amount is in the company's
-- currency and in cents: an item total is converted with its participant's currency value on the
-- process's opening day and rounded to cents before anything is added, as the quotation map's
-- statement converts it.
--
--   valor_adjudicado        the winners' item totals
--   quantidade_adjudicada   the winners' offered quantities, in the purchase unit
--   maior_cotacao           the highest quoted total (items priced above 0)
--   media_cotacao           the average quoted total (items priced above 0), to cents
--   valor_ideal             the lowest quoted total (the map's "Valor Ideal")
--   valor_unitario_ultima_compra
--                           the last purchase's unit price in the purchase unit: the newest
--                           incoming invoice line of the material for the process's company on or
--                           before the opening day, its unit price divided by the conversion
--                           factor of the line's unit and multiplied by that of the purchase unit
--   valor_ultima_compra     that unit price times quantidade_adjudicada, to cents
--   economia_maior_cotacao, economia_media_cotacao, economia_ultima_compra
--                           the reference less valor_adjudicado (positive: saved)
--   acima_valor_ideal       valor_adjudicado less valor_ideal (0 when the ideal value won)
--
-- A material never bought before has NULL for the last purchase; the process row adds what its
-- materials have (its valor_ultima_compra and economia_ultima_compra cover only the materials with
-- a last purchase).
CREATE VIEW kolmo_mat.v_economia_processo AS
SELECT ano_processo, numero_processo, codigo_empresa, codigo_material, codigo_unidade_medida, quantidade_adjudicada,
       valor_adjudicado, maior_cotacao, media_cotacao, valor_ideal, valor_unitario_ultima_compra, valor_ultima_compra,
       economia_maior_cotacao, economia_media_cotacao, acima_valor_ideal, economia_ultima_compra
  FROM kolmo_mat.v_economia_material
UNION ALL
SELECT ano_processo, numero_processo, codigo_empresa, NULL, NULL, NULL,
       sum(valor_adjudicado), sum(maior_cotacao), sum(media_cotacao), sum(valor_ideal), NULL, sum(valor_ultima_compra),
       sum(economia_maior_cotacao), sum(economia_media_cotacao), sum(acima_valor_ideal), sum(economia_ultima_compra)
  FROM kolmo_mat.v_economia_material
 GROUP BY ano_processo, numero_processo, codigo_empresa;
