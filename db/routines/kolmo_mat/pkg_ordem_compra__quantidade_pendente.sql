-- Quantity of a material ordered and not yet received: over the items of the material in the
-- purchase orders of the company (0 or NULL: every company) that are neither written off
-- (data_baixa NULL) nor refused (aprovado 'N'), items not refused (aprovado 1), the sum of the
-- quantity still to arrive (quantidade - quantidade_recebida, never below 0), in the material's
-- base unit (kolmo_mat.f_fator_conversao_compra of the item's unit). 0 when there is none.
CREATE FUNCTION kolmo_mat.pkg_ordem_compra__quantidade_pendente(p_codigo_material numeric, p_codigo_empresa numeric)
RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT COALESCE(sum(GREATEST(i.quantidade - i.quantidade_recebida, 0)
                      * kolmo_mat.f_fator_conversao_compra(i.codigo_material, i.codigo_unidade_medida)), 0)
    FROM kolmo_mat.item_compra i
    JOIN kolmo_mat.ordem_compra o
      ON o.ano_ordem_compra = i.ano_ordem_compra
     AND o.numero_ordem_compra = i.numero_ordem_compra
   WHERE i.codigo_material = p_codigo_material
     AND i.aprovado = 1
     AND (COALESCE(p_codigo_empresa, 0) = 0 OR o.codigo_empresa = p_codigo_empresa)
     AND o.data_baixa IS NULL
     AND o.aprovado IS DISTINCT FROM 'N'
$$;
