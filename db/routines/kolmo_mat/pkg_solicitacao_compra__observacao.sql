-- The notes of a process's requests for one material, one per line, oldest request first.
CREATE FUNCTION kolmo_mat.pkg_solicitacao_compra__observacao(
  p_ano_processo numeric, p_numero_processo numeric, p_codigo_material numeric)
RETURNS varchar
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT left(string_agg(btrim(s.observacao), E'\n' ORDER BY s.ano_solicitacao, s.numero_solicitacao), 4000)
    FROM kolmo_mat.solicitacao_compra s
   WHERE s.ano_processo = p_ano_processo
     AND s.numero_processo = p_numero_processo
     AND s.codigo_material = p_codigo_material
     AND btrim(s.observacao) <> ''
$$;
