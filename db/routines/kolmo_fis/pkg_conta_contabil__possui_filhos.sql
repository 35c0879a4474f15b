-- 1 when the account has sub-accounts (an account whose codigo_conta_contabil_superior is it),
-- else 0; an account without sub-accounts is a leaf, the only kind that takes postings.
CREATE FUNCTION kolmo_fis.pkg_conta_contabil__possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT CASE WHEN EXISTS (SELECT 1
                             FROM kolmo_fis.conta_contabil c
                            WHERE c.codigo_conta_contabil_superior = p_codigo_conta_contabil)
              THEN 1 ELSE 0 END
$$;
