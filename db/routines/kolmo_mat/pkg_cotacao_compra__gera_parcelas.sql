-- (Re)writes the installments of one purchase order (kolmo_mat.pagamento_compra of its process
-- and supplier): one per installment of the order's payment condition. Due date: the fixed date
-- of the installment when its payment form carries one (forma_pagamento.data = '1'), otherwise
-- the expected delivery plus the payment form's days, moved by the company's financial calendar.
-- Value: the installment's share of the order total, rounded to cents; the last installment (by
-- due date, then payment form) takes what the others leave, so that the installments add up to
-- the order total to the cent. The condition must have passed
-- pkg_cotacao_compra__valida_condicao_pagamento.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__gera_parcelas(p_ano_ordem_compra numeric, p_numero_ordem_compra numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_ordem record;
BEGIN
  SELECT o.* INTO v_ordem
    FROM kolmo_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra;

  DELETE FROM kolmo_mat.pagamento_compra pc
   WHERE pc.ano_processo = v_ordem.ano_processo
     AND pc.numero_processo = v_ordem.numero_processo
     AND pc.codigo_fornecedor = v_ordem.codigo_fornecedor;

  INSERT INTO kolmo_mat.pagamento_compra
         (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento, data_vencimento, valor_parcela)
  SELECT v_ordem.ano_processo, v_ordem.numero_processo, v_ordem.codigo_fornecedor, p.codigo_forma_pagamento,
         p.vencimento,
         CASE WHEN row_number() OVER w = count(*) OVER ()
              THEN v_ordem.valor_total - (sum(p.valor) OVER () - p.valor)
              ELSE p.valor END
    FROM (SELECT ci.codigo_forma_pagamento,
                 CASE WHEN fp.data = '1' AND ci.data IS NOT NULL
                      THEN date_trunc('day', ci.data)
                      ELSE kolmo_fin.pkg_financeiro__vencimento_prorrogado(
                             v_ordem.codigo_empresa,
                             date_trunc('day', v_ordem.previsao_entrega) + fp.dias * interval '1 day')
                 END AS vencimento,
                 round(v_ordem.valor_total * ci.percentual_pagamento / 100, 2) AS valor
            FROM kolmo_mat.condicao_pagamento_compra_item ci
            JOIN kolmo_mat.forma_pagamento fp ON fp.codigo_forma_pagamento = ci.codigo_forma_pagamento
           WHERE ci.id_condicao_pagamento_compra = v_ordem.id_condicao_pagamento_compra) p
  WINDOW w AS (ORDER BY p.vencimento, p.codigo_forma_pagamento);
END
$$;
