-- What the supplier portal shows above the items for the participant a token opens: the process,
-- the buying company, the supplier's own name and its terms. Nothing of other participants.
CREATE FUNCTION kolmo_mat.pkg_portal_cotacao__cabecalho(p_hash_token bytea)
RETURNS TABLE (id_cotacao_compra_fornecedor numeric, processo_compra text, descricao_processo varchar,
               empresa varchar, fornecedor varchar, cifra_moeda varchar, prazo_entrega numeric,
               data_validade date, id_condicao_pagamento_compra numeric, observacao_fornecedor varchar,
               valor_total numeric, encerrada numeric, encerrada_web numeric)
LANGUAGE plpgsql STABLE SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $$
#variable_conflict use_column
DECLARE
  v_id numeric := kolmo_mat.pkg_portal_cotacao__participante(p_hash_token);
BEGIN
  RETURN QUERY
  SELECT cf.id_cotacao_compra_fornecedor, p.ano_processo || '/' || p.numero_processo, p.descricao,
         e.razao_social, coalesce(f.nome_fantasia, f.razao_social), i.cifra, cf.prazo_entrega,
         cf.data_validade::date, cf.id_condicao_pagamento_compra, cf.observacao_fornecedor,
         coalesce(cf.valor_total, 0), cf.encerrada, cf.encerrada_web
    FROM kolmo_mat.cotacao_compra_fornecedor cf
    JOIN kolmo_mat.cotacao_compra c ON c.id_cotacao_compra = cf.id_cotacao_compra
    JOIN kolmo_mat.processo_compra p ON p.ano_processo = c.ano_processo AND p.numero_processo = c.numero_processo
    JOIN kolmo_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
    LEFT JOIN kolmo_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
    LEFT JOIN kolmo_fin.indice i ON i.codigo_indice = cf.codigo_moeda
   WHERE cf.id_cotacao_compra_fornecedor = v_id;
END
$$;
