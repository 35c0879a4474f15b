-- Refuses new prices from the quotation map for participants (id_cotacao_compra_fornecedor) that
-- are gone (REGISTRO_ALTERADO, the participant was removed by another user) or whose quotation
-- is closed (COTACAO_ENCERRADA). Reads the participants as committed when it is called: called
-- again once they are locked, it sees a closing that came in meanwhile.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_fornecedor__aceita_precos(p_participantes numeric[])
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  v_encontrados bigint;
  v_encerrados  bigint;
BEGIN
  SELECT count(*), count(*) FILTER (WHERE cf.encerrada <> 0)
    INTO v_encontrados, v_encerrados
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = ANY (p_participantes);
  IF v_encontrados < cardinality(p_participantes) THEN
    RAISE EXCEPTION 'O registro não foi gravado: ele foi alterado ou excluído por outro usuário.'
      USING DETAIL = 'REGISTRO_ALTERADO';
  END IF;
  IF v_encerrados > 0 THEN
    RAISE EXCEPTION 'Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! '
      USING DETAIL = 'COTACAO_ENCERRADA';
  END IF;
END
$$;
