-- Every change of a quotation item's values leaves one log row per changed column, with the
-- database user who made it (KOLMO_WEB for the supplier web portal). Values are logged as text.
CREATE FUNCTION kolmo_mat.registra_log_cotacao_compra_material() RETURNS trigger
LANGUAGE plpgsql
AS $$
BEGIN
  INSERT INTO kolmo_mat.cotacao_compra_material_log
         (id_cotacao_compra_material, data_alteracao, usuario, nome_campo, valor_anterior, valor_atual)
  SELECT NEW.id_cotacao_compra_material, kolmo.sysdate(), upper(current_user), c.nome_campo, c.anterior, c.atual
    FROM (VALUES ('CODIGO_UNIDADE_MEDIDA', OLD.codigo_unidade_medida::text,    NEW.codigo_unidade_medida::text),
                 ('QUANTIDADE',            trim_scale(OLD.quantidade)::text,      trim_scale(NEW.quantidade)::text),
                 ('QUANTIDADE_COMPRA',     trim_scale(OLD.quantidade_compra)::text, trim_scale(NEW.quantidade_compra)::text),
                 ('VALOR_UNITARIO',        trim_scale(OLD.valor_unitario)::text,  trim_scale(NEW.valor_unitario)::text),
                 ('TIPO_IMPOSTO',          OLD.tipo_imposto::text,                NEW.tipo_imposto::text),
                 ('VALOR_IMPOSTO',         trim_scale(OLD.valor_imposto)::text,   trim_scale(NEW.valor_imposto)::text),
                 ('PERCENTUAL_ICMS',       trim_scale(OLD.percentual_icms)::text, trim_scale(NEW.percentual_icms)::text),
                 ('VALOR_ICMS_ST',         trim_scale(OLD.valor_icms_st)::text,   trim_scale(NEW.valor_icms_st)::text),
                 ('VALOR_ACRESCIMO',       trim_scale(OLD.valor_acrescimo)::text, trim_scale(NEW.valor_acrescimo)::text),
                 ('VALOR_DESCONTO',        trim_scale(OLD.valor_desconto)::text,  trim_scale(NEW.valor_desconto)::text),
                 ('VALOR_TOTAL',           trim_scale(OLD.valor_total)::text,     trim_scale(NEW.valor_total)::text),
                 ('PRAZO_ENTREGA',         trim_scale(OLD.prazo_entrega)::text,   trim_scale(NEW.prazo_entrega)::text),
                 ('MARCA',                 OLD.marca::text,                       NEW.marca::text))
         AS c (nome_campo, anterior, atual)
   WHERE c.anterior IS DISTINCT FROM c.atual;
  RETURN NULL;
END
$$;

CREATE TRIGGER cotacao_compra_material_log
  AFTER UPDATE ON kolmo_mat.cotacao_compra_material
  FOR EACH ROW
  WHEN (OLD.* IS DISTINCT FROM NEW.*)
  EXECUTE FUNCTION kolmo_mat.registra_log_cotacao_compra_material();
