-- Stock of the demo materials (needs reference_data.sql in the same session): each material's
-- default warehouse, stock limits and tax percentages, and the monthly movements of the past
-- twelve months and of the current one (relative to the server's date). Each stock row's
-- movements end at the row's quantity: an opening entry thirteen months ago, every month the
-- exits of the month before replenished, and exits around the material's monthly consumption
-- (the branch's warehouse consumes half of it).
CREATE TEMP TABLE demo_consumo AS
SELECT d.codigo_material,
       CASE WHEN d.preco >= 100 THEN 2 + d.codigo_material % 4
            WHEN d.preco >= 10 THEN 15 + (d.codigo_material % 5) * 4
            ELSE 80 + (d.codigo_material % 7) * 30 END AS mensal
  FROM demo_material d;

UPDATE kolmo_mat.material m
   SET codigo_almoxarifado = CASE WHEN m.codigo_familia = 3 THEN 2 ELSE 1 END,
       estoque_minimo = round(c.mensal * 0.5),
       estoque_maximo = round(c.mensal * 2.5),
       icms_entrada = d.icms,
       ipi_entrada = d.ipi,
       icms_saida = 18,
       ipi_saida = d.ipi
  FROM demo_material d
  JOIN demo_consumo c USING (codigo_material)
 WHERE m.codigo_material = d.codigo_material;

-- The branch keeps limits of its own; the head office's warehouses follow the material's.
UPDATE kolmo_mat.estoque e
   SET estoque_minimo = round(c.mensal * 0.25),
       estoque_maximo = round(c.mensal * 1.25)
  FROM demo_consumo c
 WHERE c.codigo_material = e.codigo_material
   AND e.codigo_almoxarifado = 3;

-- The quantity in stock today: half a month to two months of consumption.
UPDATE kolmo_mat.estoque e
   SET quantidade = round(c.mensal * CASE WHEN e.codigo_almoxarifado = 3 THEN 0.5 ELSE 1 END
                          * (0.5 + (e.codigo_material % 4) * 0.5))
  FROM demo_consumo c
 WHERE c.codigo_material = e.codigo_material;

-- Exits of month k before the current one (k = 0: the current month, in proportion to the days
-- gone by), then the entries that end at the quantity in stock.
CREATE TEMP TABLE demo_movimento AS
SELECT e.codigo_material, e.codigo_almoxarifado, k,
       date_trunc('month', kolmo.sysdate()) - k * interval '1 month' AS mes,
       CASE WHEN k = 12 THEN 0
            ELSE round(c.mensal * CASE WHEN e.codigo_almoxarifado = 3 THEN 0.5 ELSE 1 END
                       * (0.7 + 0.1 * ((e.codigo_material + k) % 6))
                       * CASE WHEN k = 0 THEN extract(day FROM kolmo.sysdate()) / 30.0 ELSE 1 END) END AS saida
  FROM kolmo_mat.estoque e
  JOIN demo_consumo c USING (codigo_material),
       generate_series(0, 12) k;

INSERT INTO kolmo_mat.saldo_estoque (codigo_material, codigo_almoxarifado, mes, quantidade_entrada, quantidade_saida, saldo)
SELECT codigo_material, codigo_almoxarifado, mes, entrada, saida,
       sum(entrada - saida) OVER (PARTITION BY codigo_material, codigo_almoxarifado ORDER BY mes)
  FROM (SELECT m.codigo_material, m.codigo_almoxarifado, m.mes, m.saida,
               CASE WHEN m.k = 12
                    THEN e.quantidade + (SELECT sum(t.saida) FROM demo_movimento t
                                          WHERE (t.codigo_material, t.codigo_almoxarifado) = (m.codigo_material, m.codigo_almoxarifado))
                         - (SELECT sum(t.saida) FROM demo_movimento t
                             WHERE (t.codigo_material, t.codigo_almoxarifado) = (m.codigo_material, m.codigo_almoxarifado)
                               AND t.k >= 1)
                    ELSE (SELECT t.saida FROM demo_movimento t
                           WHERE (t.codigo_material, t.codigo_almoxarifado, t.k) = (m.codigo_material, m.codigo_almoxarifado, m.k + 1))
               END AS entrada
          FROM demo_movimento m
          JOIN kolmo_mat.estoque e USING (codigo_material, codigo_almoxarifado)) x;

DROP TABLE demo_movimento;
DROP TABLE demo_consumo;
