-- Releases the purchase orders of a closed process for approval: the process's situation becomes
-- 'E', which the process list shows as "Liberado Aprovação" while its orders await approval.
-- The process is locked first. Refused (key in the error's DETAIL):
--   PROCESSO_INEXISTENTE     the process does not exist;
--   ORDEM_COMPRA_INEXISTENTE the process has no purchase order (reopened by another user).
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__liberar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM kolmo_mat.pkg_cotacao_compra__bloqueia_processo(p_ano_processo, p_numero_processo);

  IF NOT EXISTS (SELECT 1
                   FROM kolmo_mat.ordem_compra o
                  WHERE o.ano_processo = p_ano_processo
                    AND o.numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'ORDEM_COMPRA_INEXISTENTE';
  END IF;

  UPDATE kolmo_mat.processo_compra p
     SET situacao = 'E'
   WHERE p.ano_processo = p_ano_processo
     AND p.numero_processo = p_numero_processo;
END
$$;
