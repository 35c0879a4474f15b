-- Locks a quotation whose winners are being changed: refuses a closed purchase (COMPRA_FECHADA,
-- pkg_cotacao_compra__bloqueia_aberta) and a quotation whose winners another buyer cleared
-- meanwhile (APURACAO_CANCELADA). Returns the process.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra__bloqueia_apurada(
  p_id_cotacao_compra numeric,
  OUT ano_processo numeric, OUT numero_processo numeric, OUT codigo_empresa numeric,
  OUT data_abertura timestamp)
LANGUAGE plpgsql
AS $$
BEGIN
  SELECT b.ano_processo, b.numero_processo, b.codigo_empresa, b.data_abertura
    INTO ano_processo, numero_processo, codigo_empresa, data_abertura
    FROM kolmo_mat.pkg_cotacao_compra__bloqueia_aberta(p_id_cotacao_compra) b;
  IF NOT EXISTS (SELECT 1
                   FROM kolmo_mat.cotacao_compra_material cm
                   JOIN kolmo_mat.cotacao_compra_fornecedor cf
                     ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
                  WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                    AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'APURACAO_CANCELADA';
  END IF;
END
$$;
