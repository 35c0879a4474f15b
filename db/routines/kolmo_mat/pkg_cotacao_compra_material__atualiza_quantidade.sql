-- Brings the item rows of one material of a quotation to the quantity its requests in the process
-- now ask for, in each row's purchase unit: the requested quantity of every participant, and the
-- quantity offered of every participant whose quotation is still open (a closed quotation keeps
-- what its supplier offered). Rows of a material without requests are left as they are. The
-- rows are locked in id order first (pkg_cotacao_compra_material__bloqueia_material).
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__atualiza_quantidade(
  p_id_cotacao_compra numeric, p_codigo_material numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_ano_processo    numeric;
  v_numero_processo numeric;
  v_quantidade_base numeric;
BEGIN
  SELECT c.ano_processo, c.numero_processo
    INTO v_ano_processo, v_numero_processo
    FROM kolmo_mat.cotacao_compra c
   WHERE c.id_cotacao_compra = p_id_cotacao_compra;
  SELECT sum(s.quantidade * kolmo_mat.f_fator_conversao_compra(s.codigo_material, s.codigo_unidade_medida))
    INTO v_quantidade_base
    FROM kolmo_mat.solicitacao_compra s
   WHERE s.ano_processo = v_ano_processo
     AND s.numero_processo = v_numero_processo
     AND s.codigo_material = p_codigo_material;
  IF v_quantidade_base IS NULL THEN
    RETURN;
  END IF;

  CALL kolmo_mat.pkg_cotacao_compra_material__bloqueia_material(p_id_cotacao_compra, p_codigo_material);
  UPDATE kolmo_mat.cotacao_compra_material cm
     SET quantidade = q.quantidade,
         quantidade_compra = CASE WHEN q.encerrada = 0 THEN q.quantidade ELSE cm.quantidade_compra END
    FROM (SELECT cm2.id_cotacao_compra_fornecedor, cf.encerrada,
                 round(v_quantidade_base / kolmo_mat.f_fator_conversao_compra(p_codigo_material, cm2.codigo_unidade_medida), 4)
                   AS quantidade
            FROM kolmo_mat.cotacao_compra_material cm2
            JOIN kolmo_mat.cotacao_compra_fornecedor cf
              ON cf.id_cotacao_compra_fornecedor = cm2.id_cotacao_compra_fornecedor
           WHERE cf.id_cotacao_compra = p_id_cotacao_compra
             AND cm2.codigo_material = p_codigo_material) q
   WHERE cm.id_cotacao_compra_fornecedor = q.id_cotacao_compra_fornecedor
     AND cm.codigo_material = p_codigo_material;
END
$$;
