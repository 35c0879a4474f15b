-- Takes purchase requests of one material out of the process of a quotation, in the caller's
-- transaction and under the quotation's lock: the request p_ano_solicitacao/p_numero_solicitacao,
-- or every request of the material when they are null. While requests of the material remain,
-- its item rows take the remaining quantity (pkg_cotacao_compra_material__atualiza_quantidade);
-- when none remains, the material's item rows go for every participant (locked in id order, as
-- every write of several item rows locks them), and the participants that had quoted it get
-- their totals without it. Returns the number of requests of the material still in the process.
--
-- Refused (key in the error's DETAIL):
--   COTACAO_INEXISTENTE          the quotation does not exist;
--   VENCEDOR_JA_APURADO          winners exist.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__exclui_solicitacao(
  p_id_cotacao_compra numeric, p_codigo_material numeric, p_ano_solicitacao numeric, p_numero_solicitacao numeric,
  OUT restantes integer)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo record;
  v_cotados  numeric[];
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia(p_id_cotacao_compra);
  IF EXISTS (SELECT 1
               FROM kolmo_mat.cotacao_compra_material cm
               JOIN kolmo_mat.cotacao_compra_fornecedor cf
                 ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
              WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'VENCEDOR_JA_APURADO';
  END IF;

  UPDATE kolmo_mat.solicitacao_compra s
     SET ano_processo = NULL,
         numero_processo = NULL
   WHERE s.ano_processo = v_processo.ano_processo
     AND s.numero_processo = v_processo.numero_processo
     AND s.codigo_material = p_codigo_material
     AND (p_ano_solicitacao IS NULL OR (s.ano_solicitacao = p_ano_solicitacao AND s.numero_solicitacao = p_numero_solicitacao));

  SELECT count(*) INTO restantes
    FROM kolmo_mat.solicitacao_compra s
   WHERE s.ano_processo = v_processo.ano_processo
     AND s.numero_processo = v_processo.numero_processo
     AND s.codigo_material = p_codigo_material;
  IF restantes > 0 THEN
    CALL kolmo_mat.pkg_cotacao_compra_material__atualiza_quantidade(p_id_cotacao_compra, p_codigo_material);
  ELSE
    PERFORM 1
       FROM kolmo_mat.cotacao_compra_material cm
       JOIN kolmo_mat.cotacao_compra_fornecedor cf
         ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
      WHERE cf.id_cotacao_compra = p_id_cotacao_compra
        AND cm.codigo_material = p_codigo_material
      ORDER BY cm.id_cotacao_compra_material
        FOR UPDATE OF cm;
    WITH excluido AS (
      DELETE FROM kolmo_mat.cotacao_compra_material cm
       USING kolmo_mat.cotacao_compra_fornecedor cf
       WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
         AND cf.id_cotacao_compra = p_id_cotacao_compra
         AND cm.codigo_material = p_codigo_material
      RETURNING cm.id_cotacao_compra_fornecedor, cm.valor_total)
    SELECT array_agg(e.id_cotacao_compra_fornecedor ORDER BY e.id_cotacao_compra_fornecedor)
      INTO v_cotados
      FROM excluido e
     WHERE e.valor_total <> 0;

    PERFORM 1
       FROM kolmo_mat.cotacao_compra_fornecedor cf
      WHERE cf.id_cotacao_compra_fornecedor = ANY (v_cotados)
      ORDER BY cf.id_cotacao_compra_fornecedor
        FOR NO KEY UPDATE;
    UPDATE kolmo_mat.cotacao_compra_fornecedor cf
       SET valor_total = kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor)
     WHERE cf.id_cotacao_compra_fornecedor = ANY (v_cotados);
  END IF;
END
$$;
