-- Checks that a payment condition can share an order's total among its installments: it has
-- installments, no payment form twice (an order keeps one installment per payment form) and
-- shares that add up to 100 %. The shares are added as exact decimals and compared at two
-- decimals, the precision the register shows them with (39.7 + 28.57 + 31.73 is 100).
-- Refused (key in the error's DETAIL, the variable part of the text in its HINT):
--   CONDICAO_SEM_PARCELAS             the condition has no installment;
--   CONDICAO_FORMA_PAGAMENTO_REPETIDA a payment form appears in two installments (the condition);
--   CONDICAO_PERCENTUAL_EXCEDIDO      the shares add up to more than 100;
--   CONDICAO_PERCENTUAL_INCOMPLETO    the shares add up to less than 100.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(p_id_condicao_pagamento_compra numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_parcelas  bigint;
  v_formas    bigint;
  v_soma      numeric;
  v_descricao varchar;
BEGIN
  SELECT count(*), count(DISTINCT ci.codigo_forma_pagamento), round(COALESCE(sum(ci.percentual_pagamento), 0), 2)
    INTO v_parcelas, v_formas, v_soma
    FROM kolmo_mat.condicao_pagamento_compra_item ci
   WHERE ci.id_condicao_pagamento_compra = p_id_condicao_pagamento_compra;

  IF v_parcelas = 0 THEN
    RAISE EXCEPTION 'Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!'
      USING DETAIL = 'CONDICAO_SEM_PARCELAS';
  END IF;
  IF v_formas < v_parcelas THEN
    SELECT cp.descricao INTO v_descricao
      FROM kolmo_mat.condicao_pagamento_compra cp
     WHERE cp.id_condicao_pagamento_compra = p_id_condicao_pagamento_compra;
    RAISE EXCEPTION 'A Condição de Pagamento (%) repete a mesma Forma de Pagamento em mais de uma parcela. Por favor, verifique!', v_descricao
      USING DETAIL = 'CONDICAO_FORMA_PAGAMENTO_REPETIDA', HINT = v_descricao;
  END IF;
  IF v_soma > 100 THEN
    RAISE EXCEPTION 'Soma do percentual não deve ultrapassar 100%%'
      USING DETAIL = 'CONDICAO_PERCENTUAL_EXCEDIDO';
  END IF;
  IF v_soma < 100 THEN
    RAISE EXCEPTION 'Soma do percentual das parcelas não atingiu 100%%'
      USING DETAIL = 'CONDICAO_PERCENTUAL_INCOMPLETO';
  END IF;
END
$$;
