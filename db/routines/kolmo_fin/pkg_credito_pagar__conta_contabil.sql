-- The key (codigo_conta_contabil) of the account numbered p_conta that a payment line of the
-- credit may be charged to: an account of the credit's company or, when it is a branch, of its
-- head office (the company's own first). NULL for no number or a number of no such account. An
-- account with sub-accounts takes no postings: refused with CONTA_NAO_ULTIMO_NIVEL and the line's
-- text (p_linha 1 and 2 the additions, 3 and 4 the discounts).
CREATE FUNCTION kolmo_fin.pkg_credito_pagar__conta_contabil(p_codigo_empresa numeric, p_conta numeric,
                                                            p_linha integer)
RETURNS numeric
LANGUAGE plpgsql STABLE
AS $$
DECLARE
  v_codigo numeric;
BEGIN
  IF p_conta IS NULL OR p_conta = 0 THEN
    RETURN NULL;
  END IF;
  SELECT c.codigo_conta_contabil INTO v_codigo
    FROM kolmo_fis.conta_contabil c
   WHERE c.conta = p_conta
     AND (c.codigo_empresa = p_codigo_empresa
          OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM kolmo_fis.filial f
                                   WHERE f.codigo_empresa_filial = p_codigo_empresa))
   ORDER BY (c.codigo_empresa = p_codigo_empresa) DESC, c.codigo_conta_contabil
   LIMIT 1;
  IF kolmo_fis.pkg_conta_contabil__possui_filhos(v_codigo) = 1 THEN
    RAISE EXCEPTION '%', CASE p_linha WHEN 1 THEN 'A conta acréscimo 1 não é do último nível !'
                                      WHEN 2 THEN 'A conta acréscimo 2 não é do último nível !'
                                      WHEN 3 THEN 'A conta desconto 1 não é do último nível !'
                                      ELSE 'A conta desconto 2 não é do último nível !' END
      USING DETAIL = 'CONTA_NAO_ULTIMO_NIVEL';
  END IF;
  RETURN v_codigo;
END
$$;
