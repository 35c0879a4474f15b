-- Quantity of a material already requested and not yet bought, as the request detail shows it
-- beside a request: the sum, in the material's base unit (kolmo_mat.f_fator_conversao_compra of the
-- request's unit), of the requests of the material
--   - of the company (0 or NULL: every company) and of the warehouse (0 or NULL: every warehouse);
--   - approved ('S') or awaiting approval ('P'), not written off (data_baixa NULL);
--   - dated on or before p_data (its day counts whole; NULL: the server's date);
--   - other than the request p_ano_solicitacao/p_numero_solicitacao itself (NULL: none left out);
--   - not yet bought: no purchase item (id_item_compra NULL) and no purchase order of the request's
--     own process (the order's ano_processo and numero_processo equal the request's) holding an
--     item of the material.
-- 0 when there is none.
CREATE FUNCTION kolmo_mat.pkg_solicitacao_compra__quantidade_solicitacao(
  p_codigo_material numeric, p_codigo_almoxarifado numeric, p_codigo_empresa numeric, p_data timestamp,
  p_ano_solicitacao numeric, p_numero_solicitacao numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(sum(s.quantidade * kolmo_mat.f_fator_conversao_compra(s.codigo_material, s.codigo_unidade_medida)), 0)
    FROM kolmo_mat.solicitacao_compra s
   WHERE s.codigo_material = p_codigo_material
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR s.codigo_empresa = p_codigo_empresa)
     AND (COALESCE(p_codigo_almoxarifado, 0) = 0 OR s.codigo_almoxarifado = p_codigo_almoxarifado)
     AND s.aprovado IN ('S', 'P')
     AND s.data_baixa IS NULL
     AND s.data < date_trunc('day', COALESCE(p_data, kolmo.sysdate())) + interval '1 day'
     AND (s.ano_solicitacao, s.numero_solicitacao) IS DISTINCT FROM (p_ano_solicitacao, p_numero_solicitacao)
     AND s.id_item_compra IS NULL
     AND NOT EXISTS (SELECT 1
                       FROM kolmo_mat.ordem_compra o
                       JOIN kolmo_mat.item_compra i
                         ON i.ano_ordem_compra = o.ano_ordem_compra
                        AND i.numero_ordem_compra = o.numero_ordem_compra
                      WHERE o.ano_processo = s.ano_processo
                        AND o.numero_processo = s.numero_processo
                        AND i.codigo_material = s.codigo_material)
$$;
