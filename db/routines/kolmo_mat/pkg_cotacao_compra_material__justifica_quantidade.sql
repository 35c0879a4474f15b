-- Records the buyer's justification for buying a quantity of a material other than the one
-- requested, on the item rows of the given participants (id_cotacao_compra_fornecedor): the text
-- as typed, the server's date and the database user. Every row leaves a row in the item log
-- (nome_campo 'JUSTIFICATIVA_QUANTIDADE', previous and new text) carrying the justification as
-- its note, like the winner changes. The rows are locked in id order, as every write of several
-- item rows locks them.
--
-- Refused (key in the error's DETAIL):
--   JUSTIFICATIVA_OBRIGATORIA the justification is empty (blanks around it not counted);
--   ITEM_INEXISTENTE          a participant has no item row of the material.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__justifica_quantidade(
  p_participantes numeric[], p_codigo_material numeric, p_justificativa varchar)
LANGUAGE plpgsql
AS $$
DECLARE
  v_gravados integer;
BEGIN
  IF COALESCE(btrim(p_justificativa), '') = '' THEN
    RAISE EXCEPTION 'É necessário informar a justificativa!'
      USING DETAIL = 'JUSTIFICATIVA_OBRIGATORIA';
  END IF;

  WITH anterior AS (
    SELECT cm.id_cotacao_compra_material, cm.justificativa_quantidade
      FROM kolmo_mat.cotacao_compra_material cm
     WHERE cm.id_cotacao_compra_fornecedor = ANY (p_participantes)
       AND cm.codigo_material = p_codigo_material
     ORDER BY cm.id_cotacao_compra_material
       FOR NO KEY UPDATE),
  gravado AS (
    UPDATE /*PRG#7126*/ kolmo_mat.cotacao_compra_material cm
       SET justificativa_quantidade  = p_justificativa,
           data_justificativa_qtd    = date_trunc('day', kolmo.sysdate()),
           usuario_justificativa_qtd = btrim(upper(current_user))
      FROM anterior a
     WHERE cm.id_cotacao_compra_material = a.id_cotacao_compra_material
    RETURNING cm.id_cotacao_compra_material, a.justificativa_quantidade AS anterior),
  registrado AS (
    INSERT INTO kolmo_mat.cotacao_compra_material_log
           (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual, observacao)
    SELECT g.id_cotacao_compra_material, kolmo.sysdate(), upper(current_user), 'JUSTIFICATIVA_QUANTIDADE',
           g.anterior, p_justificativa, p_justificativa
      FROM gravado g
    RETURNING 1)
  SELECT count(*) INTO v_gravados FROM registrado;

  IF v_gravados < (SELECT count(DISTINCT p) FROM unnest(p_participantes) p WHERE p IS NOT NULL) THEN
    RAISE EXCEPTION 'Um dos participantes não tem item do material % nesta cotação de compra.', p_codigo_material
      USING DETAIL = 'ITEM_INEXISTENTE';
  END IF;
END
$$;
