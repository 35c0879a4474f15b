-- Locks the quotation header for the rest of the transaction and returns its process. Every
-- routine that determines, clears or changes winners calls it first, so that two buyers acting
-- on the same process are served one after the other: the second one waits, then sees what the
-- first one did and is refused with a clear message instead of doing the work twice.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__bloqueia(
  p_id_cotacao_compra numeric,
  OUT ano_processo numeric, OUT numero_processo numeric, OUT codigo_empresa numeric,
  OUT data_abertura timestamp)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM 1
     FROM kolmo_mat.cotacao_compra c
    WHERE c.id_cotacao_compra = p_id_cotacao_compra
      FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Cotação de compra % não encontrada.', p_id_cotacao_compra
      USING DETAIL = 'COTACAO_INEXISTENTE';
  END IF;

  SELECT c.ano_processo, c.numero_processo, p.codigo_empresa, p.data_abertura
    INTO ano_processo, numero_processo, codigo_empresa, data_abertura
    FROM kolmo_mat.cotacao_compra c
    JOIN kolmo_mat.processo_compra p
      ON p.ano_processo = c.ano_processo
     AND p.numero_processo = c.numero_processo
   WHERE c.id_cotacao_compra = p_id_cotacao_compra;
END
$$;
