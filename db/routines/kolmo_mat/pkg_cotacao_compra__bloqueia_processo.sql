-- Locks a purchase process for the rest of the transaction: first its quotation header, as every
-- winner routine does (pkg_cotacao_compra__bloqueia), then the process row, so that closing,
-- releasing, reopening and changing the orders of one process never run side by side with each
-- other or with a change of its winners. Returns the process row and its quotation.
-- Refused (key in the error's DETAIL):
--   PROCESSO_INEXISTENTE the process (or its quotation) does not exist.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__bloqueia_processo(
  p_ano_processo numeric, p_numero_processo numeric,
  OUT id_cotacao_compra numeric, OUT codigo_empresa numeric, OUT sequencial_local_entrega numeric,
  OUT situacao varchar)
LANGUAGE plpgsql
AS $$
BEGIN
  SELECT c.id_cotacao_compra
    INTO id_cotacao_compra
    FROM kolmo_mat.cotacao_compra c
   WHERE c.ano_processo = p_ano_processo
     AND c.numero_processo = p_numero_processo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo
      USING DETAIL = 'PROCESSO_INEXISTENTE';
  END IF;
  PERFORM kolmo_mat.pkg_cotacao_compra__bloqueia(id_cotacao_compra);

  SELECT p.codigo_empresa, p.sequencial_local_entrega, p.situacao
    INTO codigo_empresa, sequencial_local_entrega, situacao
    FROM kolmo_mat.processo_compra p
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Processo de compra %/% não encontrado.', p_ano_processo, p_numero_processo
      USING DETAIL = 'PROCESSO_INEXISTENTE';
  END IF;
END
$$;
