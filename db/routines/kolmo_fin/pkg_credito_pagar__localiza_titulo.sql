-- The open payable title a credit may pay, found by what the user typed: p_criterio 0 the title's
-- key (sequencial_titulo_pagar), 1 its number, 2 its bank number (bar code). Only titles of the
-- credit's company (codigo_empresa_local) whose company the user may work with count. Refusals:
-- no such title (also a key that is not a number) TITULO_INEXISTENTE, another currency
-- TITULO_MOEDA_DIFERENTE, a title in a currency other than the national one while the
-- configuration has no first foreign currency PAGAMENTO_MOEDA_ESTRANGEIRA (its open amount would
-- be proposed in the national currency and the payment would mix currencies; the currency's sign
-- in the HINT), another supplier TITULO_OUTRO_FORNECEDOR.
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__localiza_titulo(p_id_credito_pagar numeric, p_criterio integer,
                                                             p_texto text)
RETURNS numeric
LANGUAGE plpgsql
AS $$
DECLARE
  v_credito record;
  v_texto   text := btrim(COALESCE(p_texto, ''));
  v_chave   numeric;
  v_titulo  kolmo_fin.titulo_pagar;
  v_config  kolmo.config_kolmo;
  v_moeda   text;
BEGIN
  SELECT * INTO v_credito FROM kolmo_fin.pkg_credito_pagar__credito(p_id_credito_pagar, false);
  IF p_criterio = 0 AND v_texto ~ '^[0-9]{1,30}$' THEN
    v_chave := v_texto::numeric;
  END IF;
  -- A number shared by titles of several suppliers: the credit's own supplier and currency first.
  SELECT t.* INTO v_titulo
    FROM kolmo_fin.titulo_pagar t
   WHERE t.data_baixa IS NULL
     AND t.codigo_empresa_local = v_credito.codigo_empresa
     AND t.codigo_empresa IN (SELECT p.codigo_empresa FROM kolmo.empresas_permitidas p)
     AND CASE p_criterio WHEN 0 THEN t.sequencial_titulo_pagar = v_chave
                         WHEN 1 THEN t.numero_titulo = v_texto
                         WHEN 2 THEN t.numero_titulo_banco = v_texto
                         ELSE false END
   ORDER BY (t.codigo_fornecedor = v_credito.codigo_fornecedor) DESC, (t.codigo_indice = v_credito.codigo_indice) DESC,
            t.sequencial_titulo_pagar
   LIMIT 1;
  IF v_titulo.sequencial_titulo_pagar IS NULL THEN
    RAISE EXCEPTION 'Título pagar inexistente nesta empresa!' USING DETAIL = 'TITULO_INEXISTENTE';
  END IF;
  IF v_titulo.codigo_indice IS DISTINCT FROM v_credito.codigo_indice THEN
    RAISE EXCEPTION 'Título pagar de moeda diferente do crédito !' USING DETAIL = 'TITULO_MOEDA_DIFERENTE';
  END IF;
  SELECT * INTO v_config FROM kolmo.config_kolmo;
  IF v_config.moeda_estrangeira1 IS NULL AND v_titulo.codigo_indice <> COALESCE(v_config.moeda_nacional, 1) THEN
    SELECT COALESCE(i.cifra, i.descricao) INTO v_moeda FROM kolmo_fin.indice i WHERE i.codigo_indice = v_titulo.codigo_indice;
    RAISE EXCEPTION 'Este título está em moeda estrangeira (%) e a configuração do sistema não tem a primeira moeda estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que informe % como primeira moeda estrangeira e inclua o pagamento de novo.',
                    v_moeda, v_moeda
      USING DETAIL = 'PAGAMENTO_MOEDA_ESTRANGEIRA', HINT = v_moeda;
  END IF;
  IF v_titulo.codigo_fornecedor IS DISTINCT FROM v_credito.codigo_fornecedor THEN
    RAISE EXCEPTION 'Este título não pertence ao fornecedor do crédito !' USING DETAIL = 'TITULO_OUTRO_FORNECEDOR';
  END IF;
  RETURN v_titulo.sequencial_titulo_pagar;
END
$$;
