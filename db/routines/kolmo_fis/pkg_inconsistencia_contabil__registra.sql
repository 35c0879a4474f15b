-- Stages one accounting inconsistency for the current session.
CREATE PROCEDURE kolmo_fis.pkg_inconsistencia_contabil__registra(
  p_codigo_empresa numeric, p_data timestamp, p_chave varchar, p_especie varchar,
  p_documento varchar, p_descricao_erro varchar)
LANGUAGE sql
AS $$
  INSERT INTO kolmo_fis.inconsistencia_contabil_sessao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  VALUES (p_codigo_empresa, p_data, p_chave, p_especie, p_documento, p_descricao_erro);
$$;
