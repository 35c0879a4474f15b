-- A supplier credit with what its return note tells about it: the company and the currency of
-- the outgoing invoice of the goods returned. p_trava = true locks the credit's row against other
-- users identifying it until the transaction ends. Refused with CREDITO_INEXISTENTE when there is
-- no such credit.
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__credito(p_id_credito_pagar numeric, p_trava boolean,
  OUT id_credito_pagar numeric, OUT codigo_fornecedor numeric, OUT codigo_tipo_baixa numeric, OUT data timestamp,
  OUT valor numeric, OUT codigo_empresa numeric, OUT codigo_indice numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  IF p_trava THEN
    PERFORM 1 FROM kolmo_fin.credito_pagar c WHERE c.id_credito_pagar = p_id_credito_pagar FOR UPDATE;
  END IF;
  SELECT c.id_credito_pagar, c.codigo_fornecedor, c.codigo_tipo_baixa, c.data, c.valor, n.codigo_empresa, n.codigo_indice
    INTO id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, data, valor, codigo_empresa, codigo_indice
    FROM kolmo_fin.credito_pagar c
    LEFT JOIN kolmo_mat.nota_devolucao d ON d.id_nota_devolucao = c.id_nota_devolucao
    LEFT JOIN kolmo_mat.nota_saida n ON n.sequencial_nota_saida = d.sequencial_nota_saida
   WHERE c.id_credito_pagar = p_id_credito_pagar;
  IF id_credito_pagar IS NULL THEN
    RAISE EXCEPTION 'Crédito inexistente!' USING DETAIL = 'CREDITO_INEXISTENTE';
  END IF;
END
$$;
