-- The payment of a payable title with a credit, as it is proposed to the user: dated on the
-- credit's date, the title's open amount on that date as gross amount, the additions and discounts
-- the company's financial parameters (kolmo_fin.parametros) let each line take from the title,
-- and the default account number (conta) of every line whose amount is not 0. Every part is
-- computed in numeric and rounded to cents half up; the net amount is the sum of the rounded
-- parts. The title must be one the credit may pay (kolmo_fin.pkg_credito_pagar__localiza_titulo);
-- a company without financial parameters is refused with PARAMETROS_FINANCEIROS_INEXISTENTES.
--   Additions: expenses and interest (..._outros); once the title is late, its fine (..._multa)
--   and its daily late charge times the days late (..._mora). Days late count from the first due
--   date to today, both without time; on a Monday a first due date on the weekend before counts
--   as that Monday.
--   Discounts: the rebate (..._abatimento); up to the discount date and time the early-payment
--   discount, a percentage of the gross amount for kind 'P', else an amount (..._desconto_ate);
--   up to the first due date and time the daily discount times the days left, with their
--   fraction (..._desconto_diario).
--   Amounts of a title in a currency other than the national and the first foreign one are taken
--   at the currency's value on the credit's date (kolmo_fin.valor_indice).
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__calcula_pagamento(p_id_credito_pagar numeric,
                                                               p_sequencial_titulo_pagar numeric)
RETURNS TABLE (sequencial_titulo_pagar numeric, codigo_tipo_baixa numeric, data timestamp,
               valor_bruto numeric, acrescimo1 numeric, acrescimo2 numeric, desconto1 numeric, desconto2 numeric,
               valor_liquido numeric, conta_ca1 numeric, conta_ca2 numeric, conta_cd1 numeric, conta_cd2 numeric,
               codigo_especie varchar, numero_titulo varchar, data_vencimento timestamp, valor numeric,
               valor_aberto numeric, data_base timestamp, valor_aberto_dia numeric, data_dia timestamp)
LANGUAGE plpgsql
AS $$
DECLARE
  v_credito   record;
  v_titulo    kolmo_fin.titulo_pagar;
  v_param     kolmo_fin.parametros;
  v_config    kolmo.config_kolmo;
  v_agora     timestamp := kolmo.sysdate();
  v_hoje      timestamp := date_trunc('day', kolmo.sysdate());
  v_indice    numeric;
  v_converte  numeric;
  v_vencido   timestamp;
  v_dias      integer := 0;
  v_outros    numeric;
  v_multa     numeric;
  v_mora      numeric;
  v_abatimento numeric;
  v_desconto  numeric := 0;
  v_diario    numeric := 0;
BEGIN
  SELECT * INTO v_credito FROM kolmo_fin.pkg_credito_pagar__credito(p_id_credito_pagar, false);
  SELECT * INTO v_titulo
    FROM kolmo_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = kolmo_fin.pkg_credito_pagar__localiza_titulo(p_id_credito_pagar, 0,
                                                                                  p_sequencial_titulo_pagar::text);
  SELECT * INTO v_param FROM kolmo_fin.parametros p WHERE p.codigo_empresa = v_credito.codigo_empresa;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Parâmetros Financeiros inexistente nesta empresa!'
      USING DETAIL = 'PARAMETROS_FINANCEIROS_INEXISTENTES';
  END IF;
  SELECT * INTO v_config FROM kolmo.config_kolmo;

  v_indice := CASE WHEN v_titulo.codigo_indice IN (COALESCE(v_config.moeda_nacional, 1), v_config.moeda_estrangeira1)
                   THEN 1 ELSE kolmo_fin.valor_indice(v_titulo.codigo_indice, v_credito.data) END;
  v_converte := CASE WHEN v_config.moeda_estrangeira1 IS NULL THEN 1 ELSE 0 END;

  v_vencido := date_trunc('day', v_titulo.data_vencimento_original);
  IF v_vencido IS NOT NULL THEN
    IF extract(isodow FROM v_hoje) = 1 AND extract(isodow FROM v_vencido) IN (6, 7) THEN
      v_vencido := v_vencido + (8 - extract(isodow FROM v_vencido)) * interval '1 day';
    END IF;
    v_dias := v_hoje::date - v_vencido::date;
  END IF;

  v_outros := round((COALESCE(v_titulo.despesas, 0) + COALESCE(v_titulo.juros, 0)) * v_indice, 2);
  v_multa := CASE WHEN v_dias > 0 THEN round(COALESCE(v_titulo.multa, 0) * v_indice, 2) ELSE 0 END;
  v_mora := CASE WHEN v_dias > 0 THEN round(v_dias * COALESCE(v_titulo.mora_diaria, 0) * v_indice, 2) ELSE 0 END;
  v_abatimento := GREATEST(round(COALESCE(v_titulo.abatimento, 0) * v_indice, 2), 0);

  sequencial_titulo_pagar := v_titulo.sequencial_titulo_pagar;
  codigo_tipo_baixa := v_credito.codigo_tipo_baixa;
  data := v_credito.data;
  data_base := v_credito.data;
  data_dia := v_hoje;
  valor_aberto := kolmo_fin.pkg_titulo_pagar__valor_aberto(v_titulo.sequencial_titulo_pagar, v_credito.data, v_converte);
  valor_aberto_dia := kolmo_fin.pkg_titulo_pagar__valor_aberto(v_titulo.sequencial_titulo_pagar, v_hoje, v_converte);
  valor_bruto := valor_aberto;

  IF v_titulo.data_desconto IS NOT NULL AND v_agora <= v_titulo.data_desconto THEN
    v_desconto := round(CASE WHEN v_titulo.tipo_desconto = 'P' THEN COALESCE(v_titulo.desconto, 0) / 100 * valor_bruto
                             ELSE COALESCE(v_titulo.desconto, 0) END, 2);
  END IF;
  IF v_agora <= v_titulo.data_vencimento_original AND COALESCE(v_titulo.desconto_diario, 0) > 0 THEN
    v_diario := round(extract(epoch FROM v_titulo.data_vencimento_original - v_agora) / 86400
                      * v_titulo.desconto_diario * v_indice, 2);
  END IF;

  acrescimo1 := v_outros * v_param.pag_acrescimo1_outros + v_multa * v_param.pag_acrescimo1_multa
                + v_mora * v_param.pag_acrescimo1_mora;
  acrescimo2 := v_outros * v_param.pag_acrescimo2_outros + v_multa * v_param.pag_acrescimo2_multa
                + v_mora * v_param.pag_acrescimo2_mora;
  desconto1 := v_abatimento * v_param.pag_desconto1_abatimento + v_desconto * v_param.pag_desconto1_desconto_ate
               + v_diario * v_param.pag_desconto1_desconto_diario;
  desconto2 := v_abatimento * v_param.pag_desconto2_abatimento + v_desconto * v_param.pag_desconto2_desconto_ate
               + v_diario * v_param.pag_desconto2_desconto_diario;
  valor_liquido := valor_bruto + acrescimo1 + acrescimo2 - desconto1 - desconto2;

  conta_ca1 := CASE WHEN acrescimo1 <> 0 THEN v_param.pag_acrescimo1 END;
  conta_ca2 := CASE WHEN acrescimo2 <> 0 THEN v_param.pag_acrescimo2 END;
  conta_cd1 := CASE WHEN desconto1 <> 0 THEN v_param.pag_desconto1 END;
  conta_cd2 := CASE WHEN desconto2 <> 0 THEN v_param.pag_desconto2 END;

  codigo_especie := v_titulo.codigo_especie;
  numero_titulo := v_titulo.numero_titulo;
  data_vencimento := v_titulo.data_vencimento;
  valor := v_titulo.valor;
  RETURN NEXT;
END
$$;
