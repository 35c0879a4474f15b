-- Creates the missing item rows of a quotation: p_tipo 'F' for the new participant p_chave (one
-- row per material of the process), 'M' for the material p_chave (one row per participant).
-- A new row asks for the process's requested quantity of the material, in the quotation's
-- purchase unit, and starts without prices. Rows that exist are left as they are.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(
  p_id_cotacao_compra numeric, p_tipo varchar, p_chave numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_ano_processo    numeric;
  v_numero_processo numeric;
BEGIN
  IF p_tipo IS NULL OR p_tipo NOT IN ('F', 'M') THEN
    RAISE EXCEPTION 'Tipo de geração de itens da cotação inválido: "%". Use F (participante) ou M (material).', p_tipo
      USING DETAIL = 'TIPO_GERACAO_INVALIDO';
  END IF;

  SELECT c.ano_processo, c.numero_processo
    INTO v_ano_processo, v_numero_processo
    FROM kolmo_mat.cotacao_compra c
   WHERE c.id_cotacao_compra = p_id_cotacao_compra;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra
      USING DETAIL = 'COTACAO_INEXISTENTE';
  END IF;

  IF p_tipo = 'F' AND NOT EXISTS (SELECT 1
                                    FROM kolmo_mat.cotacao_compra_fornecedor cf
                                   WHERE cf.id_cotacao_compra_fornecedor = p_chave
                                     AND cf.id_cotacao_compra = p_id_cotacao_compra) THEN
    RAISE EXCEPTION 'O participante % não pertence à cotação de compra %.', p_chave, p_id_cotacao_compra
      USING DETAIL = 'PARTICIPANTE_INEXISTENTE';
  END IF;
  IF p_tipo = 'M' AND NOT EXISTS (SELECT 1
                                    FROM kolmo_mat.solicitacao_compra s
                                   WHERE s.ano_processo = v_ano_processo
                                     AND s.numero_processo = v_numero_processo
                                     AND s.codigo_material = p_chave) THEN
    RAISE EXCEPTION 'O material % não tem solicitação no processo de compra %/%.',
      p_chave, v_ano_processo, v_numero_processo
      USING DETAIL = 'MATERIAL_SEM_SOLICITACAO';
  END IF;

  INSERT INTO kolmo_mat.cotacao_compra_material
         (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra)
  SELECT cf.id_cotacao_compra_fornecedor, m.codigo_material, m.unidade_compra, m.quantidade, m.quantidade
    FROM (SELECT p.codigo_material,
                 p.unidade_compra,
                 round(p.quantidade_base / kolmo_mat.f_fator_conversao_compra(p.codigo_material, p.unidade_compra), 4)
                   AS quantidade
            FROM (SELECT s.codigo_material,
                         kolmo_mat.pkg_cotacao_compra_material__retorna_unidade_cotacao(
                           p_id_cotacao_compra, s.codigo_material, max(s.codigo_unidade_medida)) AS unidade_compra,
                         sum(s.quantidade * kolmo_mat.f_fator_conversao_compra(s.codigo_material, s.codigo_unidade_medida))
                           AS quantidade_base
                    FROM kolmo_mat.solicitacao_compra s
                   WHERE s.ano_processo = v_ano_processo
                     AND s.numero_processo = v_numero_processo
                     AND (p_tipo = 'F' OR s.codigo_material = p_chave)
                   GROUP BY s.codigo_material) p) m
    JOIN kolmo_mat.cotacao_compra_fornecedor cf
      ON cf.id_cotacao_compra = p_id_cotacao_compra
     AND (p_tipo = 'M' OR cf.id_cotacao_compra_fornecedor = p_chave)
   ORDER BY cf.ordem, m.codigo_material
  ON CONFLICT (id_cotacao_compra_fornecedor, codigo_material) DO NOTHING;
END
$$;
