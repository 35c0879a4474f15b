-- Closes a purchase: generates one purchase order per winning supplier of the process.
--
-- Order (kolmo_mat.ordem_compra), one per participant with a winning item, numbered from
-- sq_numero_ordem_compra in the participants' position order; year and issue date from the
-- server date. It takes the participant's currency, freight type and, for freight on the buyer
-- ('F'), its freight amount; delivery term (days) and expected delivery = issue + term; the
-- participant's delivery place, else the process's; its payment condition and notes.
--
-- Items (kolmo_mat.item_compra), one per winning item row: the winner's quantidade (the winner
-- routines set it to the quantity offered) at the offered unit price; valor_total = quantity x
-- unit price less the item discount plus the item addition, rounded to cents. The item's
-- discount, addition, substitution tax and taxes typed as amounts ('V') were given for the
-- quantity offered (quantidade_compra), so they follow the quantity bought; taxes typed as amounts
-- become the percentages the order keeps.
--
-- Requests (id_item_compra): every request of the process for a bought material points at one
-- of its items. With one winner that is its item; with several, the requests, in request order,
-- fill the orders' quantities in the orders' order (both in the material's base unit): a request
-- points at the first order whose quantity, added to the orders' before it, covers it and the
-- requests before it; requests beyond every order's quantity point at the last order.
--
-- Totals, as the closing dialog shows them: subtotal = sum of the item totals; ipi and icms =
-- sums of quantity x unit price x percentage / 100, each rounded to cents; st = sum of the
-- substitution tax. The participant's discount and addition apply to the order as follows:
-- 'P' is a percentage of the subtotal; 'V' is an amount given for all the participant quoted,
-- of which the order takes the share it won (won item totals / quoted item totals). Both are
-- kept rounded to cents in valor_descontos and valor_acrescimos, their percentages of the
-- subtotal in desconto and acrescimos.
-- valor_total = subtotal + ipi + icms + st + freight - discount + addition.
--
-- Installments: pkg_cotacao_compra__gera_parcelas.
--
-- The process is locked first. Refused, in this order (key in the error's DETAIL, the variable
-- part of the text in its HINT):
--   PROCESSO_INEXISTENTE              the process does not exist;
--   COMPRA_FECHADA                    the process has purchase orders (closed by another user);
--   VENCEDOR_NAO_APURADO              the quotation has no winner;
--   PARTICIPANTES_EM_ABERTO           participants have not closed their quotation (their names);
--   CONDICAO_PAGAMENTO_NAO_INFORMADA  a winning participant has no payment condition (its name);
--   and the refusals of pkg_cotacao_compra__valida_condicao_pagamento for each winner's condition.
-- A refusal writes nothing.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__gerar_ordem_compra(p_ano_processo numeric, p_numero_processo numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo record;
  v_nomes    text;
  v_cf       record;
  v_emissao  timestamp := date_trunc('day', kolmo.sysdate());
  v_ano      numeric := extract(year FROM date_trunc('day', kolmo.sysdate()));
  v_numero   numeric;
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia_processo(p_ano_processo, p_numero_processo);

  IF EXISTS (SELECT 1
               FROM kolmo_mat.ordem_compra o
              WHERE o.ano_processo = p_ano_processo
                AND o.numero_processo = p_numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'COMPRA_FECHADA';
  END IF;

  IF NOT EXISTS (SELECT /*PRG# 7131*/ 1
                   FROM kolmo_mat.cotacao_compra_material cm
                   JOIN kolmo_mat.cotacao_compra_fornecedor cf
                     ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
                  WHERE cf.id_cotacao_compra = v_processo.id_cotacao_compra
                    AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'VENCEDOR_NAO_APURADO';
  END IF;

  SELECT string_agg(upper(f.razao_social), '; ' ORDER BY cf.ordem)
    INTO v_nomes
    FROM kolmo_mat.cotacao_compra_fornecedor cf
    JOIN kolmo_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
   WHERE cf.id_cotacao_compra = v_processo.id_cotacao_compra
     AND cf.encerrada = 0;
  IF v_nomes IS NOT NULL THEN
    RAISE EXCEPTION 'Os participantes (%) ainda não encerraram a cotação !', v_nomes
      USING DETAIL = 'PARTICIPANTES_EM_ABERTO', HINT = v_nomes;
  END IF;

  -- Every winner's payment condition must be able to share its order's total before any order
  -- is written.
  FOR v_cf IN SELECT cf.id_condicao_pagamento_compra, upper(f.razao_social) AS nome
                FROM kolmo_mat.cotacao_compra_fornecedor cf
                JOIN kolmo_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
               WHERE cf.id_cotacao_compra = v_processo.id_cotacao_compra
                 AND EXISTS (SELECT 1 FROM kolmo_mat.cotacao_compra_material cm
                              WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                                AND cm.vencedor = 1)
               ORDER BY cf.ordem
  LOOP
    IF v_cf.id_condicao_pagamento_compra IS NULL THEN
      RAISE EXCEPTION 'O fornecedor % não possui Condição de Pagamento informada na cotação. Por favor, verifique!', v_cf.nome
        USING DETAIL = 'CONDICAO_PAGAMENTO_NAO_INFORMADA', HINT = v_cf.nome;
    END IF;
    CALL kolmo_mat.pkg_cotacao_compra__valida_condicao_pagamento(v_cf.id_condicao_pagamento_compra);
  END LOOP;

  FOR v_cf IN SELECT cf.*
                FROM kolmo_mat.cotacao_compra_fornecedor cf
               WHERE cf.id_cotacao_compra = v_processo.id_cotacao_compra
                 AND EXISTS (SELECT 1 FROM kolmo_mat.cotacao_compra_material cm
                              WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor
                                AND cm.vencedor = 1)
               ORDER BY cf.ordem
  LOOP
    v_numero := nextval('kolmo_mat.sq_numero_ordem_compra');

    INSERT INTO kolmo_mat.ordem_compra
           (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_empresa, codigo_fornecedor,
            codigo_indice, sequencial_local_entrega, id_condicao_pagamento_compra, tipo_frete, data_emissao,
            prazo_entrega, previsao_entrega, observacao, frete)
    VALUES (v_ano, v_numero, p_ano_processo, p_numero_processo, v_processo.codigo_empresa, v_cf.codigo_fornecedor,
            v_cf.codigo_moeda, COALESCE(v_cf.sequencial_local_entrega, v_processo.sequencial_local_entrega),
            v_cf.id_condicao_pagamento_compra, v_cf.tipo_frete, v_emissao,
            COALESCE(v_cf.prazo_entrega, 0), v_emissao + COALESCE(v_cf.prazo_entrega, 0) * interval '1 day',
            v_cf.observacao,
            CASE WHEN v_cf.tipo_frete = 'F' THEN round(v_cf.valor_frete, 2) ELSE 0 END);

    INSERT INTO kolmo_mat.item_compra
           (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida, quantidade,
            valor_unitario, valor_total, percentual_icms, percentual_ipi, valor_icms_st, marca)
    SELECT v_ano, v_numero, i.codigo_material, i.codigo_unidade_medida, i.quantidade, i.valor_unitario,
           round(i.quantidade * i.valor_unitario - i.valor_desconto * i.fator + i.valor_acrescimo * i.fator, 2),
           CASE WHEN i.tipo_imposto = 'P' THEN i.percentual_icms
                WHEN i.base_cotada > 0 THEN i.percentual_icms * 100 / i.base_cotada
                ELSE 0 END,
           CASE WHEN i.tipo_imposto = 'P' THEN i.valor_imposto
                WHEN i.base_cotada > 0 THEN i.valor_imposto * 100 / i.base_cotada
                ELSE 0 END,
           round(i.valor_icms_st * i.fator, 2), i.marca
      FROM (SELECT cm.*,
                   CASE WHEN cm.quantidade_compra > 0 THEN cm.quantidade / cm.quantidade_compra ELSE 1 END AS fator,
                   CASE WHEN cm.quantidade_compra > 0 THEN cm.quantidade_compra ELSE cm.quantidade END
                     * cm.valor_unitario AS base_cotada
              FROM kolmo_mat.cotacao_compra_material cm
             WHERE cm.id_cotacao_compra_fornecedor = v_cf.id_cotacao_compra_fornecedor
               AND cm.vencedor = 1) i
     ORDER BY i.codigo_material;

    UPDATE kolmo_mat.ordem_compra o
       SET ipi = t.ipi,
           valor_descontos = t.valor_descontos,
           valor_acrescimos = t.valor_acrescimos,
           desconto = CASE WHEN v_cf.tipo_desconto = 'P' THEN v_cf.desconto
                           WHEN t.subtotal > 0 THEN round(t.valor_descontos * 100 / t.subtotal, 2)
                           ELSE 0 END,
           acrescimos = CASE WHEN v_cf.tipo_acrescimo = 'P' THEN v_cf.acrescimo
                             WHEN t.subtotal > 0 THEN round(t.valor_acrescimos * 100 / t.subtotal, 2)
                             ELSE 0 END,
           valor_total = t.subtotal + t.ipi + t.icms + t.st + o.frete - t.valor_descontos + t.valor_acrescimos
      FROM (SELECT s.subtotal, s.ipi, s.icms, s.st,
                   CASE WHEN v_cf.tipo_desconto = 'P' THEN round(s.subtotal * v_cf.desconto / 100, 2)
                        ELSE round(v_cf.desconto * q.parte, 2) END AS valor_descontos,
                   CASE WHEN v_cf.tipo_acrescimo = 'P' THEN round(s.subtotal * v_cf.acrescimo / 100, 2)
                        ELSE round(v_cf.acrescimo * q.parte, 2) END AS valor_acrescimos
              FROM (SELECT COALESCE(sum(ic.valor_total), 0) AS subtotal,
                           COALESCE(sum(round(ic.quantidade * ic.valor_unitario * ic.percentual_ipi / 100, 2)), 0) AS ipi,
                           COALESCE(sum(round(ic.quantidade * ic.valor_unitario * ic.percentual_icms / 100, 2)), 0) AS icms,
                           COALESCE(sum(COALESCE(ic.valor_icms_st, 0)), 0) AS st
                      FROM kolmo_mat.item_compra ic
                     WHERE ic.ano_ordem_compra = v_ano
                       AND ic.numero_ordem_compra = v_numero) s,
                   -- The share of its quotation the participant won: its winning item totals (for
                   -- the quantity bought) over all its item totals.
                   (SELECT CASE WHEN sum(cm.valor_total) > 0
                                THEN least(sum(cm.valor_total
                                               * CASE WHEN cm.quantidade_compra > 0 THEN cm.quantidade / cm.quantidade_compra ELSE 1 END)
                                             FILTER (WHERE cm.vencedor = 1) / sum(cm.valor_total), 1)
                                ELSE 1 END AS parte
                      FROM kolmo_mat.cotacao_compra_material cm
                     WHERE cm.id_cotacao_compra_fornecedor = v_cf.id_cotacao_compra_fornecedor) q) t
     WHERE o.ano_ordem_compra = v_ano
       AND o.numero_ordem_compra = v_numero;

    CALL kolmo_mat.pkg_cotacao_compra__gera_parcelas(v_ano, v_numero);
  END LOOP;

  WITH itens AS (
    SELECT ic.id_item_compra, ic.codigo_material,
           sum(ic.quantidade * kolmo_mat.f_fator_conversao_compra(ic.codigo_material, ic.codigo_unidade_medida))
             OVER (PARTITION BY ic.codigo_material ORDER BY o.ano_ordem_compra, o.numero_ordem_compra, ic.id_item_compra) AS ate
      FROM kolmo_mat.ordem_compra o
      JOIN kolmo_mat.item_compra ic
        ON ic.ano_ordem_compra = o.ano_ordem_compra
       AND ic.numero_ordem_compra = o.numero_ordem_compra
     WHERE o.ano_processo = p_ano_processo
       AND o.numero_processo = p_numero_processo),
  pedidos AS (
    SELECT s.ano_solicitacao, s.numero_solicitacao, s.codigo_material,
           sum(s.quantidade * kolmo_mat.f_fator_conversao_compra(s.codigo_material, s.codigo_unidade_medida))
             OVER (PARTITION BY s.codigo_material ORDER BY s.ano_solicitacao, s.numero_solicitacao) AS ate
      FROM kolmo_mat.solicitacao_compra s
     WHERE s.ano_processo = p_ano_processo
       AND s.numero_processo = p_numero_processo),
  vinculos AS (
    SELECT p.ano_solicitacao, p.numero_solicitacao,
           (SELECT i.id_item_compra
              FROM itens i
             WHERE i.codigo_material = p.codigo_material
             ORDER BY i.ate >= p.ate DESC, CASE WHEN i.ate >= p.ate THEN i.ate END, i.ate DESC
             LIMIT 1) AS id_item_compra
      FROM pedidos p)
  UPDATE kolmo_mat.solicitacao_compra s
     SET id_item_compra = v.id_item_compra
    FROM vinculos v
   WHERE s.ano_solicitacao = v.ano_solicitacao
     AND s.numero_solicitacao = v.numero_solicitacao
     AND v.id_item_compra IS NOT NULL;
END
$$;
