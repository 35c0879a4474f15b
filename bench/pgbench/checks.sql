-- After a run, over the bench's participants: every item log row's old value is the previous
-- row's new value for the same item and field (no update was lost between two writers), every
-- item holds the last new price its log shows, and every participant total is what the total
-- routine computes now.
-- Prints: chain breaks | items not at their last logged value | wrong totals.
WITH log AS (
  SELECT l.*
    FROM kolmo_mat.cotacao_compra_material_log l
    JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
    JOIN bench.participante bp ON bp.id = cm.id_cotacao_compra_fornecedor),
cadeia AS (
  SELECT l.valor_anterior,
         lag(l.valor_atual) OVER w AS atual_anterior,
         row_number() OVER w AS posicao
    FROM log l
  WINDOW w AS (PARTITION BY l.id_cotacao_compra_material, l.nome_campo ORDER BY l.id_cotacao_compra_material_log)),
ultimo AS (
  SELECT DISTINCT ON (l.id_cotacao_compra_material) l.id_cotacao_compra_material, l.valor_atual
    FROM log l
   WHERE l.nome_campo = 'VALOR_UNITARIO'
   ORDER BY l.id_cotacao_compra_material, l.id_cotacao_compra_material_log DESC)
SELECT (SELECT count(*) FROM cadeia WHERE posicao > 1 AND valor_anterior IS DISTINCT FROM atual_anterior)
       || '|' ||
       (SELECT count(*) FROM ultimo u JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
         WHERE trim_scale(cm.valor_unitario)::text IS DISTINCT FROM u.valor_atual)
       || '|' ||
       (SELECT count(*) FROM kolmo_mat.cotacao_compra_fornecedor cf JOIN bench.participante bp ON bp.id = cf.id_cotacao_compra_fornecedor
         WHERE cf.valor_total IS DISTINCT FROM kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor));
