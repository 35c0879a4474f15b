-- Undoes the closing of a purchase: removes the purchase orders of the process with their items
-- and installments, takes the requests off the removed items and puts the process back in
-- situation 'D'. The winners stay, so the purchase can be closed again at once.
-- The process is locked first. Refused as a whole, removing nothing (key in the error's DETAIL,
-- the variable part of the text in its HINT):
--   PROCESSO_INEXISTENTE      the process does not exist;
--   ORDEM_COMPRA_INEXISTENTE  the process has no purchase order (reopened by another user);
--   ORDEM_COMPRA_EM_ANDAMENTO an order was approved, sent, written off or (partly) received
--                             (those orders, year/number joined by "; ").
-- An order refused in the approval ('N') may be removed; the answers of the approval workflow
-- stay as they were given.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__excluir_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_ordens text;
BEGIN
  PERFORM kolmo_mat.pkg_cotacao_compra__bloqueia_processo(p_ano_processo, p_numero_processo);

  IF NOT EXISTS (SELECT 1
                   FROM kolmo_mat.ordem_compra o
                  WHERE o.ano_processo = p_ano_processo
                    AND o.numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'ORDEM_COMPRA_INEXISTENTE';
  END IF;

  SELECT string_agg(o.ano_ordem_compra || '/' || o.numero_ordem_compra, '; '
                    ORDER BY o.numero_ordem_compra, o.ano_ordem_compra)
    INTO v_ordens
    FROM kolmo_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo
     AND (o.aprovado = 'S'
          OR o.enviada = 1
          OR o.data_baixa IS NOT NULL
          OR EXISTS (SELECT 1 FROM kolmo_mat.ordem_compra_entregue e
                      WHERE e.ano_ordem_compra = o.ano_ordem_compra
                        AND e.numero_ordem_compra = o.numero_ordem_compra)
          OR EXISTS (SELECT 1 FROM kolmo_mat.item_compra ic
                      WHERE ic.ano_ordem_compra = o.ano_ordem_compra
                        AND ic.numero_ordem_compra = o.numero_ordem_compra
                        AND ic.quantidade_recebida > 0));
  IF v_ordens IS NOT NULL THEN
    RAISE EXCEPTION 'Não é possível desfazer o fechamento: as Ordens de Compra (%) já foram aprovadas, enviadas, baixadas ou recebidas.', v_ordens
      USING DETAIL = 'ORDEM_COMPRA_EM_ANDAMENTO', HINT = v_ordens;
  END IF;

  UPDATE kolmo_mat.solicitacao_compra s
     SET id_item_compra = NULL
    FROM kolmo_mat.item_compra ic
    JOIN kolmo_mat.ordem_compra o
      ON o.ano_ordem_compra = ic.ano_ordem_compra
     AND o.numero_ordem_compra = ic.numero_ordem_compra
   WHERE s.id_item_compra = ic.id_item_compra
     AND o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo;

  DELETE FROM kolmo_mat.pagamento_compra pc
   WHERE pc.ano_processo = p_ano_processo
     AND pc.numero_processo = p_numero_processo;

  -- Items and approvals go with their order.
  DELETE FROM kolmo_mat.ordem_compra o
   WHERE o.ano_processo = p_ano_processo
     AND o.numero_processo = p_numero_processo;

  UPDATE kolmo_mat.processo_compra p
     SET situacao = 'D'
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo;
END
$$;
