-- Checks the participants that are to win a material of a locked quotation with winners, for
-- the winner dialogs. Refused (key in the error's DETAIL):
--   ITEM_INEXISTENTE               a participant is not of this quotation or has no item row of
--                                  the material;
--   VENCEDOR_SEM_VALOR             a participant has no total above 0 for the material;
--   FORNECEDOR_SEM_HOMOLOGACAO_BRC the material is traced, the company follows the food-safety
--                                  rules and the participant's supplier has no homologation in
--                                  force.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__valida_vencedores(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_vencedores numeric[])
LANGUAGE plpgsql
AS $$
DECLARE
  v_id     numeric;
  v_item   record;
  v_brc    boolean;
BEGIN
  SELECT pm.utiliza_normativa_brc = 1 AND m.id_tipo_material_brc IS NOT NULL
    INTO v_brc
    FROM kolmo_mat.cotacao_compra c
    JOIN kolmo_mat.processo_compra p
      ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN kolmo_mat.parametro_materiais pm ON pm.codigo_empresa = p.codigo_empresa
    JOIN kolmo_mat.material m ON m.codigo_material = p_codigo_material
   WHERE c.id_cotacao_compra = p_id_cotacao_compra;
  v_brc := COALESCE(v_brc, false);

  FOREACH v_id IN ARRAY p_vencedores LOOP
    SELECT cm.valor_total, cf.codigo_fornecedor
      INTO v_item
      FROM kolmo_mat.cotacao_compra_fornecedor cf
      JOIN kolmo_mat.cotacao_compra_material cm
        ON cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
       AND cm.codigo_material = p_codigo_material
     WHERE cf.id_cotacao_compra_fornecedor = v_id
       AND cf.id_cotacao_compra = p_id_cotacao_compra;
    IF NOT FOUND THEN
      RAISE EXCEPTION 'O participante % não tem item do material % na cotação de compra %.',
        v_id, p_codigo_material, p_id_cotacao_compra
        USING DETAIL = 'ITEM_INEXISTENTE';
    END IF;
    IF NOT v_item.valor_total > 0 THEN
      RAISE EXCEPTION 'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !'
        USING DETAIL = 'VENCEDOR_SEM_VALOR';
    END IF;
    IF v_brc AND NOT kolmo_mat.pkg_cotacao_compra_fornecedor__homologacao_vigente(v_item.codigo_fornecedor) THEN
      RAISE EXCEPTION 'ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.'
        USING DETAIL = 'FORNECEDOR_SEM_HOMOLOGACAO_BRC';
    END IF;
  END LOOP;
END
$$;
