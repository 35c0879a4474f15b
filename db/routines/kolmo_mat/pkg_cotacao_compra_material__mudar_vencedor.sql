-- Makes one participant the only winner of a material of a quotation whose winners were
-- determined ("Alterar Vencedor" of the quotation map), with the buyer's justification.
--
-- Quantity: like the determination, the new winner buys what it offered: its quantidade becomes
-- its quantidade_compra unless it offered none. The participants that stop winning keep theirs.
--
-- Every winner flag that changes leaves a row in the item log (nome_campo 'VENCEDOR', previous
-- and new flag) carrying the justification as its note, written by the database user.
--
-- The quotation is locked first, then the material's item rows in id order. Refused (key in the
-- error's DETAIL):
--   COTACAO_INEXISTENTE       the quotation does not exist;
--   COMPRA_FECHADA            the process has purchase orders;
--   APURACAO_CANCELADA        the quotation has no winners (cleared meanwhile);
--   JUSTIFICATIVA_OBRIGATORIA the justification is empty;
--   JUSTIFICATIVA_CURTA       the justification has less than 15 characters (blanks around it
--                             not counted);
--   and the refusals of pkg_cotacao_compra_material__valida_vencedores for the participant.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(
  p_id_cotacao_compra numeric, p_id_cotacao_compra_fornecedor numeric, p_codigo_material numeric,
  p_justificativa varchar)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM kolmo_mat.pkg_cotacao_compra__bloqueia_apurada(p_id_cotacao_compra);

  IF COALESCE(btrim(p_justificativa), '') = '' THEN
    RAISE EXCEPTION 'É necessário informar a justificativa!'
      USING DETAIL = 'JUSTIFICATIVA_OBRIGATORIA';
  END IF;
  IF length(btrim(p_justificativa)) < 15 THEN
    RAISE EXCEPTION 'A justificativa deve ter no minimo 15 caracteres'
      USING DETAIL = 'JUSTIFICATIVA_CURTA';
  END IF;

  CALL kolmo_mat.pkg_cotacao_compra_material__valida_vencedores(
    p_id_cotacao_compra, p_codigo_material, ARRAY[p_id_cotacao_compra_fornecedor]);

  CALL kolmo_mat.pkg_cotacao_compra_material__bloqueia_material(p_id_cotacao_compra, p_codigo_material);

  WITH mudou AS (
    UPDATE /*PRG# 8007*/ kolmo_mat.cotacao_compra_material cm
       SET vencedor = CASE WHEN cm.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor THEN 1 ELSE 0 END,
           quantidade = CASE WHEN cm.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor
                              AND cm.quantidade_compra > 0
                             THEN cm.quantidade_compra ELSE cm.quantidade END
      FROM kolmo_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
       AND cf.id_cotacao_compra = p_id_cotacao_compra
       AND cm.codigo_material = p_codigo_material
       AND cm.vencedor <> CASE WHEN cm.id_cotacao_compra_fornecedor = p_id_cotacao_compra_fornecedor THEN 1 ELSE 0 END
    RETURNING cm.id_cotacao_compra_material, cm.vencedor)
  INSERT INTO kolmo_mat.cotacao_compra_material_log
         (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual, observacao)
  SELECT m.id_cotacao_compra_material, kolmo.sysdate(), upper(current_user), 'VENCEDOR',
         (1 - m.vencedor)::text, m.vencedor::text, p_justificativa
    FROM mudou m;
END
$$;
