-- The text a user reads for a raw error message. The raw text starts with "<SQLSTATE>: " and
-- carries "KEY: value" lines (DETAIL, CONSTRAINT, TABLE, COLUMN); the common errors become
-- plain Portuguese, refusals raised by our routines (P0001) show their own text, anything else
-- shows the raw text.
CREATE FUNCTION kolmo.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
  v_primeira  text := split_part(COALESCE(p_mensagem, ''), E'\n', 1);
  v_estado    text;
  v_texto     text;
  v_restricao text := substring(p_mensagem FROM E'\nCONSTRAINT: ([^\n]*)');
  v_tabela    text := substring(p_mensagem FROM E'\nTABLE: ([^\n]*)');
  v_coluna    text := substring(p_mensagem FROM E'\nCOLUMN: ([^\n]*)');
BEGIN
  IF v_primeira !~ '^[0-9A-Z]{5}: ' THEN
    RETURN p_mensagem;
  END IF;
  v_estado := left(v_primeira, 5);
  v_texto := substr(v_primeira, 8);
  RETURN CASE
    WHEN v_estado = 'P0001' THEN v_texto
    WHEN v_estado = '23505' THEN
      'Já existe um registro com estes dados' || COALESCE(' (' || v_restricao || ')', '') || '.'
    WHEN v_estado = '23503' AND v_texto LIKE 'update or delete%' THEN
      'Este registro não pode ser excluído nem alterado: outros registros dependem dele'
        || COALESCE(' (' || v_tabela || ')', '') || '.'
    WHEN v_estado = '23503' THEN
      'O registro relacionado não existe' || COALESCE(' (' || v_restricao || ')', '') || '.'
    WHEN v_estado = '23502' THEN
      'O campo ' || COALESCE(upper(v_coluna), '') || ' deve ser preenchido'
        || COALESCE(' (' || v_tabela || ')', '') || '.'
    WHEN v_estado = '23514' THEN
      'O valor informado não é aceito' || COALESCE(' (' || v_restricao || ')', '') || '.'
    WHEN v_estado = '22001' THEN 'O texto informado é maior que o tamanho permitido.'
    WHEN v_estado = '22003' THEN 'O número informado é maior que o permitido.'
    WHEN v_estado IN ('40P01', '55P03', '40001') THEN
      'O registro está sendo alterado por outro usuário. Tente novamente.'
    WHEN v_estado LIKE '08%' OR v_estado IN ('57P01', '57P02', '57P03') THEN
      'A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.'
    ELSE p_mensagem
  END;
END
$$;
