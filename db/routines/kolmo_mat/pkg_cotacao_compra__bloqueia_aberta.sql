-- Locks the quotation (pkg_cotacao_compra__bloqueia) and refuses when its purchase is already
-- closed (orders exist): COMPRA_FECHADA. Returns the process.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__bloqueia_aberta(
  p_id_cotacao_compra numeric,
  OUT ano_processo numeric, OUT numero_processo numeric, OUT codigo_empresa numeric,
  OUT data_abertura timestamp)
LANGUAGE plpgsql
AS $$
BEGIN
  SELECT b.ano_processo, b.numero_processo, b.codigo_empresa, b.data_abertura
    INTO ano_processo, numero_processo, codigo_empresa, data_abertura
    FROM kolmo_mat.pkg_cotacao_compra__bloqueia(p_id_cotacao_compra) b;
  IF EXISTS (SELECT 1
               FROM kolmo_mat.ordem_compra o
              WHERE o.ano_processo = pkg_cotacao_compra__bloqueia_aberta.ano_processo
                AND o.numero_processo = pkg_cotacao_compra__bloqueia_aberta.numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'COMPRA_FECHADA';
  END IF;
END
$$;
