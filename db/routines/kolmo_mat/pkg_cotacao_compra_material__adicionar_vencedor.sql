-- Sets the winners of one material of a quotation whose winners were determined, from the
-- winners dialog: the participants in p_vencedores (id_cotacao_compra_fornecedor) win the
-- material, every other participant of the quotation does not. Used where the company allows
-- several winners per material (parametro_materiais.permite_varios_vencedores = 1).
--
-- Quantity: the winners dialog has already written the quantity the buyer splits among the
-- winners (quantidade of each row), so the quantities are left as they are.
--
-- Every winner flag that changes leaves a row in the item log (nome_campo 'VENCEDOR', previous
-- and new flag) carrying the buyer's justification as its note, written by the database user.
--
-- The quotation is locked first, then the material's item rows in id order. Refused (key in the
-- error's DETAIL):
--   COTACAO_INEXISTENTE                  the quotation does not exist;
--   COMPRA_FECHADA                       the process has purchase orders;
--   APURACAO_CANCELADA                   the quotation has no winners (cleared meanwhile);
--   JUSTIFICATIVA_VENCEDORES_OBRIGATORIA the justification is empty;
--   VENCEDOR_OBRIGATORIO                 no participant would win the material;
--   VARIOS_VENCEDORES_NAO_PERMITIDOS     several winners where the company allows one;
--   and the refusals of pkg_cotacao_compra_material__valida_vencedores for each winner.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_vencedores numeric[], p_justificativa varchar)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo   record;
  v_vencedores numeric[];
  v_varios     boolean;
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia_apurada(p_id_cotacao_compra);

  IF COALESCE(btrim(p_justificativa), '') = '' THEN
    RAISE EXCEPTION 'É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!'
      USING DETAIL = 'JUSTIFICATIVA_VENCEDORES_OBRIGATORIA';
  END IF;

  SELECT array_agg(DISTINCT v) INTO v_vencedores FROM unnest(p_vencedores) v WHERE v IS NOT NULL;
  IF v_vencedores IS NULL THEN
    RAISE EXCEPTION 'É necessário manter pelo menos um vencedor para o material.'
      USING DETAIL = 'VENCEDOR_OBRIGATORIO';
  END IF;
  IF cardinality(v_vencedores) > 1 THEN
    SELECT pm.permite_varios_vencedores = 1
      INTO v_varios
      FROM kolmo_mat.parametro_materiais pm
     WHERE pm.codigo_empresa = v_processo.codigo_empresa;
    IF NOT COALESCE(v_varios, false) THEN
      RAISE EXCEPTION 'A empresa não permite mais de um vencedor por material.'
        USING DETAIL = 'VARIOS_VENCEDORES_NAO_PERMITIDOS';
    END IF;
  END IF;

  CALL kolmo_mat.pkg_cotacao_compra_material__valida_vencedores(p_id_cotacao_compra, p_codigo_material, v_vencedores);

  CALL kolmo_mat.pkg_cotacao_compra_material__bloqueia_material(p_id_cotacao_compra, p_codigo_material);

  WITH mudou AS (
    UPDATE /*PRG# 8006*/ kolmo_mat.cotacao_compra_material cm
       SET vencedor = CASE WHEN cm.id_cotacao_compra_fornecedor = ANY (v_vencedores) THEN 1 ELSE 0 END
      FROM kolmo_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
       AND cf.id_cotacao_compra = p_id_cotacao_compra
       AND cm.codigo_material = p_codigo_material
       AND cm.vencedor <> CASE WHEN cm.id_cotacao_compra_fornecedor = ANY (v_vencedores) THEN 1 ELSE 0 END
    RETURNING cm.id_cotacao_compra_material, cm.vencedor)
  INSERT INTO kolmo_mat.cotacao_compra_material_log
         (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual, observacao)
  SELECT m.id_cotacao_compra_material, kolmo.sysdate(), upper(current_user), 'VENCEDOR',
         (1 - m.vencedor)::text, m.vencedor::text, p_justificativa
    FROM mudou m;
END
$$;
