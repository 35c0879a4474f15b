-- Clears the winners of a quotation: afterwards no item row keeps vencedor = 1. Quantities stay
-- as they are. The quotation is locked first, then the winning item rows in id order. Refused
-- (key in the error's DETAIL):
--   COTACAO_INEXISTENTE the quotation does not exist;
--   COMPRA_FECHADA      the process has purchase orders: the purchase must be reopened first;
--   APURACAO_CANCELADA  there are no winners (another buyer already cleared them).
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(p_id_cotacao_compra numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM kolmo_mat.pkg_cotacao_compra__bloqueia_aberta(p_id_cotacao_compra);

  PERFORM 1
     FROM kolmo_mat.cotacao_compra_material cm
     JOIN kolmo_mat.cotacao_compra_fornecedor cf
       ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
    WHERE cf.id_cotacao_compra = p_id_cotacao_compra
      AND cm.vencedor = 1
    ORDER BY cm.id_cotacao_compra_material
      FOR NO KEY UPDATE OF cm;
  UPDATE kolmo_mat.cotacao_compra_material cm
     SET vencedor = 0
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
     AND cf.id_cotacao_compra = p_id_cotacao_compra
     AND cm.vencedor = 1;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'APURACAO_CANCELADA';
  END IF;
END
$$;
