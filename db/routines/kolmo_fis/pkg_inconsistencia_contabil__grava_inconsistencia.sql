-- Records the inconsistencies staged by this session in kolmo_fis.inconsistencia_contabilizacao.
CREATE PROCEDURE kolmo_fis.pkg_inconsistencia_contabil__grava_inconsistencia()
LANGUAGE sql
AS $$
  INSERT INTO kolmo_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM kolmo_fis.inconsistencia_contabil_sessao
   WHERE sessao = kolmo.sessao_atual();
$$;
