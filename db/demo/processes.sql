-- Purchase processes of the last 30 days in every situation of the process list: quoting,
-- released for approval, approved, refused, waiting for delivery, late, partly and fully
-- received, and written off. Amounts follow the item, participant and order formulas of the
-- quotation map and the closing dialog.

-- Opens a process p_dias ago (at the server's date) with its quotation header; returns the quotation.
CREATE FUNCTION pg_temp.demo_processo(p_empresa numeric, p_dias integer, p_descricao varchar,
                                      p_usuario varchar, p_local numeric DEFAULT 1)
RETURNS numeric
LANGUAGE plpgsql
AS $$
DECLARE
  v_abertura timestamp := date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day';
  v_ano      numeric := extract(year FROM v_abertura);
  v_numero   numeric := nextval('kolmo_mat.sq_numero_processo_compra');
  v_cotacao  numeric;
BEGIN
  INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao,
                                         codigo_usuario, codigo_empresa, sequencial_local_entrega)
  VALUES (v_ano, v_numero, v_abertura, p_descricao, 'D', p_usuario, p_empresa, p_local);
  INSERT INTO kolmo_mat.cotacao_compra (ano_processo, numero_processo) VALUES (v_ano, v_numero)
  RETURNING id_cotacao_compra INTO v_cotacao;
  RETURN v_cotacao;
END
$$;

-- Pulls one approved request per material into the process, made on its opening day.
CREATE FUNCTION pg_temp.demo_solicita(p_cotacao numeric, p_materiais numeric[], p_funcionario numeric)
RETURNS void
LANGUAGE sql
AS $$
  INSERT INTO kolmo_mat.solicitacao_compra
         (ano_solicitacao, numero_solicitacao, codigo_empresa, tipo, data, codigo_material, quantidade,
          codigo_unidade_medida, previsao_entrega, codigo_almoxarifado, codigo_funcionario, codigo_objeto_custo_orcamento,
          codigo_objeto_custo, codigo_empenho, aprovado, data_aprovacao, autorizante, ano_processo, numero_processo)
  SELECT extract(year FROM p.data_abertura), nextval('kolmo_mat.sq_solicitacao_compra'), p.codigo_empresa,
         CASE WHEN m.familia IN (1, 2) THEN 1 ELSE 2 END, p.data_abertura - interval '2 days' + interval '10 hours',
         m.codigo_material, pg_temp.demo_quantidade(m.preco, m.codigo_material), m.unidade,
         p.data_abertura + interval '20 days', CASE WHEN p.codigo_empresa = 2 THEN 3 WHEN m.familia = 3 THEN 2 ELSE 1 END,
         f.codigo_funcionario, f.codigo_objeto_custo, f.codigo_objeto_custo, g.codigo_empenho, 'S',
         p.data_abertura - interval '1 day', 'COMPRADOR', p.ano_processo, p.numero_processo
    FROM kolmo_mat.cotacao_compra c
    JOIN kolmo_mat.processo_compra p USING (ano_processo, numero_processo)
    JOIN demo_material m ON m.codigo_material = ANY (p_materiais)
    JOIN kolmo_mat.grupo g ON g.codigo_familia = m.familia AND g.codigo_grupo = m.grupo
    JOIN kolmo_rh.funcionario f ON f.codigo_funcionario = p_funcionario
   WHERE c.id_cotacao_compra = p_cotacao
   ORDER BY m.codigo_material
$$;

-- Adds a supplier in the next position with its terms, item rows and total (its freight until it
-- quotes, as the total routine gives it); returns the participant.
CREATE FUNCTION pg_temp.demo_participa(p_cotacao numeric, p_fornecedor numeric, p_condicao numeric, p_prazo numeric,
                                       p_formato varchar DEFAULT 'E', p_moeda numeric DEFAULT 1,
                                       p_tipo_frete varchar DEFAULT 'C', p_valor_frete numeric DEFAULT 0,
                                       p_desconto numeric DEFAULT 0)
RETURNS numeric
LANGUAGE plpgsql
AS $$
DECLARE
  v_participante numeric;
BEGIN
  INSERT INTO kolmo_mat.cotacao_compra_fornecedor
         (id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, tipo_frete, valor_frete, desconto, tipo_desconto,
          prazo_entrega, data_validade, id_condicao_pagamento_compra, formato_envio)
  SELECT p_cotacao, p_fornecedor, COALESCE(max(cf.ordem), 0) + 1, p_moeda, p_tipo_frete, p_valor_frete, p_desconto, 'P',
         p_prazo, date_trunc('day', kolmo.sysdate()) + interval '20 days', p_condicao, p_formato
    FROM kolmo_mat.cotacao_compra_fornecedor cf
   WHERE cf.id_cotacao_compra = p_cotacao
  RETURNING id_cotacao_compra_fornecedor INTO v_participante;
  CALL kolmo_mat.pkg_cotacao_compra_material__gera_cotacao_material(p_cotacao, 'F', v_participante);
  UPDATE kolmo_mat.cotacao_compra_fornecedor
     SET valor_total = kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(v_participante)
   WHERE id_cotacao_compra_fornecedor = v_participante;
  RETURN v_participante;
END
$$;

-- The supplier's prices: the material's list price times p_fator (in the participant's
-- currency), taxes as percentages; then the participant's total, and its quotation closed
-- when p_encerra.
CREATE FUNCTION pg_temp.demo_cota(p_participante numeric, p_fator numeric, p_encerra boolean)
RETURNS void
LANGUAGE sql
AS $$
  UPDATE kolmo_mat.cotacao_compra_material cm
     SET valor_unitario = v.unitario,
         tipo_imposto = 'P',
         valor_imposto = v.ipi,
         percentual_icms = v.icms,
         valor_total = round(v.unitario * cm.quantidade_compra * (1 + (v.ipi + v.icms) / 100), 2),
         prazo_entrega = v.prazo_entrega,
         marca = v.marca
    FROM (SELECT i.id_cotacao_compra_material, m.ipi, m.icms, cf.prazo_entrega,
                 split_part(f.nome_fantasia, ' ', 1) AS marca,
                 round(m.preco * p_fator * (1 + ((m.codigo_material + cf.codigo_fornecedor) % 5) / 100.0)
                       / kolmo_fin.valor_indice(cf.codigo_moeda, p.data_abertura), 4) AS unitario
            FROM kolmo_mat.cotacao_compra_material i
            JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
            JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra)
            JOIN kolmo_mat.processo_compra p USING (ano_processo, numero_processo)
            JOIN kolmo_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
            JOIN demo_material m ON m.codigo_material = i.codigo_material
           WHERE i.id_cotacao_compra_fornecedor = p_participante) v
   WHERE cm.id_cotacao_compra_material = v.id_cotacao_compra_material;

  UPDATE kolmo_mat.cotacao_compra_fornecedor cf
     SET valor_total = kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(p_participante),
         encerrada = CASE WHEN p_encerra THEN 1 ELSE 0 END,
         enviou_proposta = 1
   WHERE cf.id_cotacao_compra_fornecedor = p_participante;
$$;

-- Marks the winners: per material, the lowest non-zero total converted into the company's currency.
CREATE FUNCTION pg_temp.demo_vencedores(p_cotacao numeric)
RETURNS void
LANGUAGE sql
AS $$
  UPDATE kolmo_mat.cotacao_compra_material cm
     SET vencedor = 1
   WHERE cm.id_cotacao_compra_material IN (
         SELECT DISTINCT ON (i.codigo_material) i.id_cotacao_compra_material
           FROM kolmo_mat.cotacao_compra_material i
           JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
           JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra)
           JOIN kolmo_mat.processo_compra p USING (ano_processo, numero_processo)
          WHERE cf.id_cotacao_compra = p_cotacao
            AND i.valor_total > 0
          ORDER BY i.codigo_material, i.valor_total * kolmo_fin.valor_indice(cf.codigo_moeda, p.data_abertura), cf.ordem)
$$;

-- Closes the purchase p_dias ago: one order per winning supplier with its items and
-- installments; the process is released for approval ('E').
CREATE FUNCTION pg_temp.demo_fecha(p_cotacao numeric, p_dias integer)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  v_emissao timestamp := date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day';
  v_cf      record;
  v_ano     numeric := extract(year FROM v_emissao);
  v_numero  numeric;
BEGIN
  PERFORM pg_temp.demo_vencedores(p_cotacao);
  FOR v_cf IN SELECT cf.*, p.ano_processo, p.numero_processo, p.codigo_empresa, p.sequencial_local_entrega AS local_processo
                FROM kolmo_mat.cotacao_compra_fornecedor cf
                JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra)
                JOIN kolmo_mat.processo_compra p USING (ano_processo, numero_processo)
               WHERE cf.id_cotacao_compra = p_cotacao
                 AND EXISTS (SELECT 1 FROM kolmo_mat.cotacao_compra_material cm
                              WHERE cm.id_cotacao_compra_fornecedor = cf.id_cotacao_compra_fornecedor AND cm.vencedor = 1)
               ORDER BY cf.ordem
  LOOP
    v_numero := nextval('kolmo_mat.sq_numero_ordem_compra');
    INSERT INTO kolmo_mat.ordem_compra
           (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_empresa, codigo_fornecedor,
            codigo_indice, sequencial_local_entrega, id_condicao_pagamento_compra, tipo_frete, data_emissao,
            prazo_entrega, previsao_entrega, frete, desconto, acrescimos, usuario_criacao)
    SELECT v_ano, v_numero, v_cf.ano_processo, v_cf.numero_processo, v_cf.codigo_empresa, v_cf.codigo_fornecedor,
           v_cf.codigo_moeda, COALESCE(v_cf.sequencial_local_entrega, v_cf.local_processo),
           v_cf.id_condicao_pagamento_compra, v_cf.tipo_frete, v_emissao, v_cf.prazo_entrega,
           v_emissao + v_cf.prazo_entrega * interval '1 day', v_cf.valor_frete, v_cf.desconto, v_cf.acrescimo, p.codigo_usuario
      FROM kolmo_mat.processo_compra p
     WHERE p.ano_processo = v_cf.ano_processo AND p.numero_processo = v_cf.numero_processo;

    INSERT INTO kolmo_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, codigo_unidade_medida,
                                       quantidade, valor_unitario, valor_total, percentual_icms, percentual_ipi,
                                       valor_icms_st, marca)
    SELECT v_ano, v_numero, cm.codigo_material, cm.codigo_unidade_medida, cm.quantidade, cm.valor_unitario,
           round(cm.quantidade * cm.valor_unitario, 2), cm.percentual_icms, cm.valor_imposto, cm.valor_icms_st, cm.marca
      FROM kolmo_mat.cotacao_compra_material cm
     WHERE cm.id_cotacao_compra_fornecedor = v_cf.id_cotacao_compra_fornecedor AND cm.vencedor = 1;

    UPDATE kolmo_mat.solicitacao_compra s
       SET id_item_compra = i.id_item_compra
      FROM kolmo_mat.item_compra i
     WHERE i.ano_ordem_compra = v_ano AND i.numero_ordem_compra = v_numero
       AND s.ano_processo = v_cf.ano_processo AND s.numero_processo = v_cf.numero_processo
       AND s.codigo_material = i.codigo_material;

    -- Order totals as the closing dialog shows them; installments share the total by the
    -- condition's percentages, the last one taking the rounding.
    UPDATE kolmo_mat.ordem_compra o
       SET ipi = t.ipi,
           valor_descontos = round(t.subtotal * o.desconto / 100, 2),
           valor_total = t.subtotal + t.ipi + t.icms + t.st + o.frete - round(t.subtotal * o.desconto / 100, 2) + o.acrescimos
      FROM (SELECT sum(round(i.quantidade * i.valor_unitario, 2)) AS subtotal,
                   sum(round(i.quantidade * i.valor_unitario * i.percentual_ipi / 100, 2)) AS ipi,
                   sum(round(i.quantidade * i.valor_unitario * i.percentual_icms / 100, 2)) AS icms,
                   sum(COALESCE(i.valor_icms_st, 0)) AS st
              FROM kolmo_mat.item_compra i
             WHERE i.ano_ordem_compra = v_ano AND i.numero_ordem_compra = v_numero) t
     WHERE o.ano_ordem_compra = v_ano AND o.numero_ordem_compra = v_numero;

    INSERT INTO kolmo_mat.pagamento_compra (ano_processo, numero_processo, codigo_fornecedor, codigo_forma_pagamento,
                                            data_vencimento, valor_parcela)
    SELECT v_cf.ano_processo, v_cf.numero_processo, v_cf.codigo_fornecedor, x.codigo_forma_pagamento,
           o.previsao_entrega + x.dias * interval '1 day',
           CASE WHEN x.ultima THEN o.valor_total - x.anteriores ELSE x.parcela END
      FROM kolmo_mat.ordem_compra o,
           LATERAL (SELECT ci.codigo_forma_pagamento, fp.dias,
                           round(o.valor_total * ci.percentual_pagamento / 100, 2) AS parcela,
                           row_number() OVER w = count(*) OVER () AS ultima,
                           COALESCE(sum(round(o.valor_total * ci.percentual_pagamento / 100, 2))
                                      OVER (w ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
                      FROM kolmo_mat.condicao_pagamento_compra_item ci
                      JOIN kolmo_mat.forma_pagamento fp USING (codigo_forma_pagamento)
                     WHERE ci.id_condicao_pagamento_compra = o.id_condicao_pagamento_compra
                    WINDOW w AS (ORDER BY fp.dias, ci.codigo_forma_pagamento)) x
     WHERE o.ano_ordem_compra = v_ano AND o.numero_ordem_compra = v_numero;
  END LOOP;

  UPDATE kolmo_mat.processo_compra p
     SET situacao = 'E'
    FROM kolmo_mat.cotacao_compra c
   WHERE c.id_cotacao_compra = p_cotacao
     AND p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo;
END
$$;

-- The purchase orders of a quotation's process.
CREATE FUNCTION pg_temp.demo_ordens(p_cotacao numeric)
RETURNS SETOF kolmo_mat.ordem_compra
LANGUAGE sql
AS $$
  SELECT o.* FROM kolmo_mat.ordem_compra o
    JOIN kolmo_mat.cotacao_compra c ON c.ano_processo = o.ano_processo AND c.numero_processo = o.numero_processo
   WHERE c.id_cotacao_compra = p_cotacao
$$;

-- What happens to the orders afterwards, p_dias ago: approval or refusal, sending, receipt,
-- write-off.
CREATE FUNCTION pg_temp.demo_aprova(p_cotacao numeric, p_aprovado varchar, p_dias integer)
RETURNS void
LANGUAGE sql
AS $$
  UPDATE kolmo_mat.ordem_compra o
     SET aprovado = p_aprovado, data_aprovado = date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day' + interval '15 hours'
   WHERE (o.ano_ordem_compra, o.numero_ordem_compra) IN (SELECT ano_ordem_compra, numero_ordem_compra FROM pg_temp.demo_ordens(p_cotacao));
  INSERT INTO kolmo_ger.historico_workflow (id_tabela_base, chave, resposta, usuario, data)
  SELECT 2, o.sequencial_ordem_compra, CASE p_aprovado WHEN 'S' THEN 'A' ELSE 'R' END, 'POSTGRES', o.data_aprovado
    FROM pg_temp.demo_ordens(p_cotacao) o;
  INSERT INTO kolmo_mat.aprovacao_ordem_compra (sequencial_ordem_compra, codigo_funcionario, usuario, data)
  SELECT o.sequencial_ordem_compra, 3, 'POSTGRES', o.data_aprovado
    FROM pg_temp.demo_ordens(p_cotacao) o
   WHERE p_aprovado = 'S';
$$;

CREATE FUNCTION pg_temp.demo_envia(p_cotacao numeric, p_dias integer, p_previsao_dias integer)
RETURNS void
LANGUAGE sql
AS $$
  UPDATE kolmo_mat.ordem_compra o
     SET enviada = 1,
         data_envio = date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day',
         previsao_entrega = date_trunc('day', kolmo.sysdate()) + p_previsao_dias * interval '1 day'
   WHERE (o.ano_ordem_compra, o.numero_ordem_compra) IN (SELECT ano_ordem_compra, numero_ordem_compra FROM pg_temp.demo_ordens(p_cotacao));
$$;

-- Receives p_fracao of every item of the process's orders with one incoming invoice per order.
CREATE FUNCTION pg_temp.demo_recebe(p_cotacao numeric, p_fracao numeric, p_dias integer)
RETURNS void
LANGUAGE plpgsql
AS $$
DECLARE
  v_ordem record;
  v_nota  numeric;
  v_data  timestamp := date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day';
BEGIN
  FOR v_ordem IN SELECT * FROM pg_temp.demo_ordens(p_cotacao) LOOP
    INSERT INTO kolmo_mat.nota_entrada (codigo_empresa, codigo_fornecedor, numero_nota, data_emissao, data_entrada)
    VALUES (v_ordem.codigo_empresa, v_ordem.codigo_fornecedor, 60000 + v_ordem.numero_ordem_compra, v_data - interval '1 day', v_data)
    RETURNING sequencial_nota_entrada INTO v_nota;
    UPDATE kolmo_mat.item_compra i
       SET quantidade_recebida = round(i.quantidade * p_fracao, 4)
     WHERE i.ano_ordem_compra = v_ordem.ano_ordem_compra AND i.numero_ordem_compra = v_ordem.numero_ordem_compra;
    INSERT INTO kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade,
                                        quantidade_conversao, valor_unitario, valor_total)
    SELECT v_nota, i.codigo_material, i.codigo_unidade_medida, i.quantidade_recebida, i.quantidade_recebida,
           i.valor_unitario, round(i.quantidade_recebida * i.valor_unitario, 2)
      FROM kolmo_mat.item_compra i
     WHERE i.ano_ordem_compra = v_ordem.ano_ordem_compra AND i.numero_ordem_compra = v_ordem.numero_ordem_compra;
    INSERT INTO kolmo_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra, sequencial_nota_entrada, data_entrega)
    VALUES (v_ordem.ano_ordem_compra, v_ordem.numero_ordem_compra, v_nota, v_data);
  END LOOP;
END
$$;

CREATE FUNCTION pg_temp.demo_baixa(p_cotacao numeric, p_dias integer)
RETURNS void
LANGUAGE sql
AS $$
  UPDATE kolmo_mat.ordem_compra o
     SET data_baixa = date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day'
   WHERE (o.ano_ordem_compra, o.numero_ordem_compra) IN (SELECT ano_ordem_compra, numero_ordem_compra FROM pg_temp.demo_ordens(p_cotacao));
$$;

-- 1 Pendente: a process just opened, without participants ("0/0").
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 0, 'MATERIAL DE ESCRITORIO - REPOSICAO MENSAL', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[3001, 3002, 3003], 4);
END $$;

-- 1 Pendente: ingredients being quoted, two of three participants closed ("2/3").
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 2, 'INGREDIENTES PARA BISCOITOS - PRODUCAO DE MARCO', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1001, 1002, 1003, 1004], 5);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 1, 4, 10), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 16, 3, 12, 'I', 1, 'F', 180), 0.97, true);
  PERFORM pg_temp.demo_participa(v_cotacao, 5, 5, 7);
END $$;

-- 1 Pendente: bearings, every participant closed, one of them quoting in dollars ("3/3").
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 5, 'ROLAMENTOS E CORREIAS PARA A LINHA DE ENVASE', 'COMPRADOR2');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[2001, 2002, 2003], 6);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 9, 3, 5), 1.04, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 19, 4, 8, 'E', 1, 'F', 95), 0.99, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 30, 1, 30, 'E', 2), 0.92, true);
END $$;

-- 1 Pendente: cardboard boxes with the winners already determined.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 7, 'CAIXAS DE PAPELAO E ETIQUETAS', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1202, 1203], 4);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 7, 2, 5), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 29, 3, 7, 'I'), 1.03, true);
  PERFORM pg_temp.demo_vencedores(v_cotacao);
END $$;

-- 1 Pendente at the branch, whose suppliers answer on the web portal; one has finished.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(2, 3, 'LIMPEZA E EPI - FILIAL JUNDIAI', 'COMPRADOR2', 2);
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[4001, 4003, 4101, 4103], 4);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 14, 3, 5, 'W'), 1.02, false);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 24, 2, 4, 'W'), 0.98, false);
  PERFORM pg_temp.demo_participa(v_cotacao, 25, 3, 10, 'W');
  UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada_web = 1, observacao_fornecedor = 'Preços válidos para pedido mínimo de R$ 500,00.'
   WHERE id_cotacao_compra = v_cotacao AND codigo_fornecedor = 24;
  INSERT INTO kolmo_mat.cotacao_compra_material_log (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)
  SELECT cm.id_cotacao_compra_material, kolmo.sysdate() - interval '1 day', 'KOLMO_WEB', 'VALOR_UNITARIO', '0', trim_scale(cm.valor_unitario)::text
    FROM kolmo_mat.cotacao_compra_material cm
    JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
   WHERE cf.id_cotacao_compra = v_cotacao AND cf.codigo_fornecedor = 24;
END $$;

-- 2 Liberado Aprovação: oils closed today, orders waiting for approval.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 10, 'OLEOS E GORDURAS - ESTOQUE DO MES', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1007, 1008], 5);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 3, 4, 7), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 26, 5, 10, 'E', 1, 'F', 320), 0.96, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 0);
END $$;

-- 3 Aprovado: lubricants, approved but not yet sent.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 12, 'LUBRIFICANTES E GRAXAS - MANUTENCAO PREVENTIVA', 'COMPRADOR2');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[2101, 2102], 6);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 10, 3, 5), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 18, 2, 3), 1.06, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 4);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'S', 2);
END $$;

-- 4 Reprovado: monitors and peripherals, refused by the approver.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 15, 'MONITORES E PERIFERICOS PARA O ADMINISTRATIVO', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[3101, 3102, 3103], 4);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 13, 5, 15), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 23, 4, 10), 1.08, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 9);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'N', 7);
END $$;

-- 5 Aguardando Recebimento: electrical material sent, delivery expected in five days; the
-- supplier was granted a longer delivery term after closing (extension history).
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 18, 'MATERIAL ELETRICO - ADEQUACAO DO GALPAO 2', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[2201, 2202, 2203], 6);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 11, 4, 10), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 22, 3, 12), 1.01, true);
  UPDATE kolmo_mat.cotacao_compra_fornecedor SET prazo_entrega = 15 WHERE id_cotacao_compra = v_cotacao AND codigo_fornecedor = 11;
  PERFORM pg_temp.demo_fecha(v_cotacao, 12);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'S', 10);
  PERFORM pg_temp.demo_envia(v_cotacao, 9, 5);
END $$;

-- 6 Recebimento em Atraso: tapes and stretch film were due three days ago.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 25, 'FITAS ADESIVAS E FILME STRETCH - EXPEDICAO', 'COMPRADOR2');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1301, 1302], 4);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 17, 2, 7), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 6, 3, 10), 1.05, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 20);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'S', 18);
  PERFORM pg_temp.demo_envia(v_cotacao, 17, -3);
END $$;

-- 7 Recebimento Parcial: additives, half delivered.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 22, 'ADITIVOS ALIMENTARES', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1009, 1010, 1011], 5);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 4, 4, 7), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 5, 3, 5), 1.04, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 18);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'S', 16);
  PERFORM pg_temp.demo_envia(v_cotacao, 15, 2);
  PERFORM pg_temp.demo_recebe(v_cotacao, 0.5, 3);
END $$;

-- 8 Recebimento Integral: sugar under contract and salt, fully received.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 28, 'ACUCAR E SAL - CONTRATO DE FORNECIMENTO', 'COMPRADOR');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1002, 1003], 5);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 2, 4, 7), 0.965, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 5, 3, 5), 1.02, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 24);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'S', 23);
  PERFORM pg_temp.demo_envia(v_cotacao, 22, -12);
  PERFORM pg_temp.demo_recebe(v_cotacao, 1, 12);
END $$;

-- 9 Baixadas: packaging orders written off without any delivery.
DO $$
DECLARE
  v_cotacao numeric := pg_temp.demo_processo(1, 29, 'EMBALAGENS PRIMARIAS - NOVA LINHA DE POTES', 'COMPRADOR2');
BEGIN
  PERFORM pg_temp.demo_solicita(v_cotacao, ARRAY[1101, 1102], 5);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 6, 3, 12), 1.00, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 20, 4, 15), 0.97, true);
  PERFORM pg_temp.demo_cota(pg_temp.demo_participa(v_cotacao, 27, 4, 10), 1.03, true);
  PERFORM pg_temp.demo_fecha(v_cotacao, 27);
  PERFORM pg_temp.demo_aprova(v_cotacao, 'S', 26);
  PERFORM pg_temp.demo_envia(v_cotacao, 25, -10);
  PERFORM pg_temp.demo_baixa(v_cotacao, 2);
END $$;

-- The item log above shows the loader as the author of every price; it reads as the buyers'
-- own work, typed the day after each process was opened.
UPDATE kolmo_mat.cotacao_compra_material_log l
   SET usuario = p.codigo_usuario,
       data_alteracao = LEAST(p.data_abertura + interval '1 day 10 hours', kolmo.sysdate())
  FROM kolmo_mat.cotacao_compra_material cm
  JOIN kolmo_mat.cotacao_compra_fornecedor cf USING (id_cotacao_compra_fornecedor)
  JOIN kolmo_mat.cotacao_compra c USING (id_cotacao_compra)
  JOIN kolmo_mat.processo_compra p USING (ano_processo, numero_processo)
 WHERE l.id_cotacao_compra_material = cm.id_cotacao_compra_material
   AND l.usuario = upper(current_user);
