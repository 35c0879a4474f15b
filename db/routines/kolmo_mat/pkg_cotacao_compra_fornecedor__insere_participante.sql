-- Adds a supplier to a quotation as its last participant and creates its item rows, in the
-- caller's transaction. The quotation is locked first, so that two buyers adding suppliers at
-- once are served one after the other: positions stay 1..N and the second buyer sees the first
-- one's participant.
--
-- The new participant starts from the supplier's proposal still valid in any quotation (the one
-- valid longest): its currency, discount, freight, delivery term and place, payment condition,
-- validity and further payment conditions; without one, from the defaults of the table. A supply
-- contract of the supplier for the process's company, valid and with an item for p_codigo_material
-- (the earliest to expire), gives the freight type, delivery term and place, payment condition
-- and validity, and its price, tax and term to the item row of that material. That row's total
-- is then worked out as the quotation map works out an item total (taxes, a percentage of the
-- quantity offered x price when tipo_imposto is 'P', amounts otherwise, plus quantity offered x
-- price, ICMS substitution and addition, less discount), rounded to cents. A freight amount
-- stays only when the company pays the freight ('F').
--
-- Refused, in this order (key in the error's DETAIL, the supplier's name in its HINT):
--   COTACAO_INEXISTENTE          the quotation does not exist;
--   COMPRA_FECHADA               the process has purchase orders;
--   VENCEDOR_JA_APURADO          winners exist;
--   FORNECEDOR_JA_PARTICIPA      the supplier is a participant already.
CREATE FUNCTION kolmo_mat.pkg_cotacao_compra_fornecedor__insere_participante(
  p_id_cotacao_compra numeric, p_codigo_fornecedor numeric, p_codigo_material numeric,
  OUT id_participante numeric, OUT posicao numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo record;
  v_hoje     timestamp := date_trunc('day', kolmo.sysdate());
  v_proposta kolmo_mat.cotacao_compra_fornecedor%ROWTYPE;
  v_contrato kolmo_mat.contrato_fornecedor%ROWTYPE;
  v_item     kolmo_mat.contrato_fornecedor_item%ROWTYPE;
  v_nome     text;
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia(p_id_cotacao_compra);

  IF EXISTS (SELECT 1
               FROM kolmo_mat.ordem_compra o
              WHERE o.ano_processo = v_processo.ano_processo
                AND o.numero_processo = v_processo.numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'COMPRA_FECHADA';
  END IF;
  IF EXISTS (SELECT 1
               FROM kolmo_mat.cotacao_compra_material cm
               JOIN kolmo_mat.cotacao_compra_fornecedor cf
                 ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
              WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'VENCEDOR_JA_APURADO';
  END IF;
  IF EXISTS (SELECT 1
               FROM kolmo_mat.cotacao_compra_fornecedor cf
              WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                AND cf.codigo_fornecedor = p_codigo_fornecedor) THEN
    SELECT coalesce(f.nome_fantasia, f.razao_social) INTO v_nome
      FROM kolmo_mat.fornecedor f
     WHERE f.codigo_fornecedor = p_codigo_fornecedor;
    RAISE EXCEPTION 'O fornecedor % já participa deste processo de compra.', v_nome
      USING DETAIL = 'FORNECEDOR_JA_PARTICIPA', HINT = v_nome;
  END IF;

  SELECT cf.* INTO v_proposta
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.codigo_fornecedor = p_codigo_fornecedor
     AND cf.data_validade >= v_hoje
   ORDER BY cf.data_validade DESC, cf.id_cotacao_compra_fornecedor DESC
   LIMIT 1;

  SELECT c.* INTO v_contrato
    FROM kolmo_mat.contrato_fornecedor c
   WHERE c.codigo_fornecedor = p_codigo_fornecedor
     AND c.codigo_empresa = v_processo.codigo_empresa
     AND c.data_validade >= v_hoje
     AND EXISTS (SELECT 1
                   FROM kolmo_mat.contrato_fornecedor_item i
                  WHERE i.id_contrato_fornecedor = c.id_contrato_fornecedor
                    AND i.codigo_material = p_codigo_material)
   ORDER BY c.data_validade, c.id_contrato_fornecedor
   LIMIT 1;
  IF FOUND THEN
    SELECT i.* INTO v_item
      FROM kolmo_mat.contrato_fornecedor_item i
     WHERE i.id_contrato_fornecedor = v_contrato.id_contrato_fornecedor
       AND i.codigo_material = p_codigo_material;
    v_proposta.tipo_frete := v_contrato.tipo_frete;
    v_proposta.prazo_entrega := v_contrato.prazo_entrega;
    v_proposta.id_condicao_pagamento_compra := v_contrato.id_condicao_pagamento_compra;
    v_proposta.sequencial_local_entrega := v_contrato.sequencial_local_entrega;
    v_proposta.data_validade := v_contrato.data_validade;
  END IF;

  SELECT coalesce(max(cf.ordem), 0) + 1 INTO posicao
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra;
  id_participante := nextval('kolmo_mat.sq_cotacao_compra_fornecedor');

  INSERT INTO kolmo_mat.cotacao_compra_fornecedor
         (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, desconto, tipo_desconto,
          tipo_frete, valor_frete, prazo_entrega, sequencial_local_entrega, id_condicao_pagamento_compra, data_validade)
  VALUES (id_participante, p_id_cotacao_compra, p_codigo_fornecedor, posicao,
          coalesce(v_proposta.codigo_moeda, 1),
          coalesce(v_proposta.desconto, 0),
          coalesce(v_proposta.tipo_desconto, 'P'),
          coalesce(v_proposta.tipo_frete, 'C'),
          CASE WHEN v_proposta.tipo_frete = 'F' THEN coalesce(v_proposta.valor_frete, 0) ELSE 0 END,
          coalesce(v_proposta.prazo_entrega, 0),
          v_proposta.sequencial_local_entrega,
          v_proposta.id_condicao_pagamento_compra,
          v_proposta.data_validade);

  INSERT INTO kolmo_mat.cotacao_compra_forma_pagar (id_cotacao_compra_fornecedor, id_condicao_pagamento_compra)
  SELECT id_participante, fp.id_condicao_pagamento_compra
    FROM kolmo_mat.cotacao_compra_forma_pagar fp
   WHERE fp.id_cotacao_compra_fornecedor = v_proposta.id_cotacao_compra_fornecedor
   ORDER BY fp.id_cotacao_compra_forma_pagar;

  CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(p_id_cotacao_compra, 'F', id_participante);

  IF v_item.id_contrato_fornecedor_item IS NOT NULL THEN
    UPDATE kolmo_mat.cotacao_compra_material cm
       SET valor_unitario = v_item.valor_unitario,
           valor_total = round((CASE WHEN cm.tipo_imposto = 'P'
                                     THEN v_item.valor_unitario * cm.quantidade_compra
                                          * (cm.percentual_icms + v_item.valor_imposto) / 100
                                     ELSE v_item.valor_imposto + cm.percentual_icms
                                END)
                               + v_item.valor_unitario * cm.quantidade_compra
                               + cm.valor_icms_st - cm.valor_desconto + cm.valor_acrescimo, 2),
           valor_imposto = v_item.valor_imposto,
           prazo_entrega = v_contrato.prazo_entrega,
           id_contrato_fornecedor_item = v_item.id_contrato_fornecedor_item
     WHERE cm.id_cotacao_compra_fornecedor = id_participante
       AND cm.codigo_material = p_codigo_material;
  END IF;
END
$$;
