-- Links a pending purchase request to the process of a quotation and gives its material an item
-- row for every participant (rows of a material already quoted take the new requested quantity),
-- in the caller's transaction and under the quotation's lock. Returns the request's material.
--
-- The request is taken only while it is still pending (approved, of form 1, not written off and
-- in no process), checked in the statement that links it: when two buyers add the same request at
-- once, the second one waits for the first and is then refused; a request never moves silently
-- from one process to another.
--
-- Refused (key in the error's DETAIL, the request's year/number in its HINT):
--   COTACAO_INEXISTENTE          the quotation does not exist;
--   SOLICITACAO_NAO_PENDENTE     the request is not pending (any more).
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__inclui_solicitacao(
  p_id_cotacao_compra numeric, p_ano_solicitacao numeric, p_numero_solicitacao numeric,
  OUT codigo_material numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo record;
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia(p_id_cotacao_compra);

  UPDATE kolmo_mat.solicitacao_compra s
     SET ano_processo = v_processo.ano_processo,
         numero_processo = v_processo.numero_processo
   WHERE s.ano_solicitacao = p_ano_solicitacao
     AND s.numero_solicitacao = p_numero_solicitacao
     AND s.ano_processo IS NULL
     AND s.numero_processo IS NULL
     AND s.aprovado = 'S'
     AND s.forma = 1
     AND s.data_baixa IS NULL
     AND s.usuario_baixa IS NULL
  RETURNING s.codigo_material INTO codigo_material;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A Solicitação %/% não está mais pendente: já foi incluída em um processo de compra ou baixada.',
      p_ano_solicitacao, p_numero_solicitacao
      USING DETAIL = 'SOLICITACAO_NAO_PENDENTE', HINT = p_ano_solicitacao || '/' || p_numero_solicitacao;
  END IF;

  CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(p_id_cotacao_compra, 'M', codigo_material);
  CALL kolmo_mat.pkg_cotacao_compra_material__atualiza_quantidade(p_id_cotacao_compra, codigo_material);
END
$$;
