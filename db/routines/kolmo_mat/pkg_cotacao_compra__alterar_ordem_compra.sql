-- Carries changed terms of the participants over to the purchase orders of a closed process:
-- an order whose participant now has another delivery term or payment condition takes them; its
-- expected delivery becomes issue date + the new term and its installments are generated again
-- (pkg_cotacao_compra__gera_parcelas). Orders whose terms did not change keep their
-- installments as the buyer left them.
-- The process is locked first. Refused, writing nothing (key in the error's DETAIL, the
-- variable part of the text in its HINT):
--   PROCESSO_INEXISTENTE             the process does not exist;
--   ORDEM_COMPRA_INEXISTENTE         the process has no purchase order;
--   CONDICAO_PAGAMENTO_NAO_INFORMADA a changed participant has no payment condition (its name);
--   and the refusals of pkg_cotacao_compra__valida_condicao_pagamento for a changed condition.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__alterar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo  record;
  v_ordem     record;
  v_alteradas numeric[] := '{}';
  v_chave     numeric[];
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia_processo(p_ano_processo, p_numero_processo);

  IF NOT EXISTS (SELECT 1
                   FROM kolmo_mat.ordem_compra o
                  WHERE o.ano_processo = p_ano_processo
                    AND o.numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'ORDEM_COMPRA_INEXISTENTE';
  END IF;

  -- The checks of every changed order come before the first change.
  FOR v_ordem IN SELECT o.ano_ordem_compra, o.numero_ordem_compra,
                        COALESCE(cf.prazo_entrega, 0) AS prazo_entrega,
                        cf.id_condicao_pagamento_compra, upper(f.razao_social) AS nome,
                        o.id_condicao_pagamento_compra IS DISTINCT FROM cf.id_condicao_pagamento_compra AS nova_condicao
                   FROM kolmo_mat.ordem_compra o
                   JOIN kolmo_mat.cotacao_compra_fornecedor cf
                     ON cf.id_cotacao_compra = v_processo.id_cotacao_compra
                    AND cf.codigo_fornecedor = o.codigo_fornecedor
                   JOIN kolmo_mat.fornecedor f ON f.codigo_fornecedor = o.codigo_fornecedor
                  WHERE o.ano_processo = p_ano_processo
                    AND o.numero_processo = p_numero_processo
                    AND (o.prazo_entrega IS DISTINCT FROM COALESCE(cf.prazo_entrega, 0)
                         OR o.id_condicao_pagamento_compra IS DISTINCT FROM cf.id_condicao_pagamento_compra)
                  ORDER BY o.numero_ordem_compra
  LOOP
    IF v_ordem.id_condicao_pagamento_compra IS NULL THEN
      RAISE EXCEPTION 'O fornecedor % não possui Condição de Pagamento informada na cotação. Por favor, verifique!', v_ordem.nome
        USING DETAIL = 'CONDICAO_PAGAMENTO_NAO_INFORMADA', HINT = v_ordem.nome;
    END IF;
    IF v_ordem.nova_condicao THEN
      CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(v_ordem.id_condicao_pagamento_compra);
    END IF;
    v_alteradas := v_alteradas || ARRAY[[v_ordem.ano_ordem_compra, v_ordem.numero_ordem_compra]];
  END LOOP;

  FOREACH v_chave SLICE 1 IN ARRAY v_alteradas LOOP
    UPDATE kolmo_mat.ordem_compra o
       SET prazo_entrega = COALESCE(cf.prazo_entrega, 0),
           previsao_entrega = o.data_emissao + COALESCE(cf.prazo_entrega, 0) * interval '1 day',
           id_condicao_pagamento_compra = cf.id_condicao_pagamento_compra
      FROM kolmo_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = v_processo.id_cotacao_compra
       AND cf.codigo_fornecedor = o.codigo_fornecedor
       AND o.ano_ordem_compra = v_chave[1]
       AND o.numero_ordem_compra = v_chave[2];
    CALL kolmo_mat.pkg_cotacao_compra__gera_parcelas(v_chave[1], v_chave[2]);
  END LOOP;
END
$$;
