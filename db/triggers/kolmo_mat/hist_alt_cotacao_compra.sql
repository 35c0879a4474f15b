-- Once a participant has closed its quotation, a change of its delivery term or payment
-- condition (an extension granted to the supplier) is kept in the quotation's history.
CREATE FUNCTION kolmo_mat.registra_hist_alt_cotacao_compra() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  INSERT INTO kolmo_mat.hist_alt_cotacao_compra
         (id_cotacao_compra, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)
  SELECT NEW.id_cotacao_compra, kolmo.sysdate(), upper(current_user), c.nome_campo, c.anterior, c.atual
    FROM (VALUES ('PRAZO_ENTREGA',                trim_scale(OLD.prazo_entrega)::text,
                                                  trim_scale(NEW.prazo_entrega)::text),
                 ('ID_CONDICAO_PAGAMENTO_COMPRA', trim_scale(OLD.id_condicao_pagamento_compra)::text,
                                                  trim_scale(NEW.id_condicao_pagamento_compra)::text))
         AS c (nome_campo, anterior, atual)
   WHERE c.anterior IS DISTINCT FROM c.atual;
  RETURN NULL;
END
$$;

CREATE TRIGGER hist_alt_cotacao_compra
  AFTER UPDATE OF prazo_entrega, id_condicao_pagamento_compra ON kolmo_mat.cotacao_compra_fornecedor
  FOR EACH ROW
  WHEN (OLD.encerrada = 1 AND NEW.encerrada = 1
        AND (OLD.prazo_entrega IS DISTINCT FROM NEW.prazo_entrega
             OR OLD.id_condicao_pagamento_compra IS DISTINCT FROM NEW.id_condicao_pagamento_compra))
  EXECUTE FUNCTION kolmo_mat.registra_hist_alt_cotacao_compra();
