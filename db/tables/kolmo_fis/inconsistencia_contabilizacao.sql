-- Accounting inconsistencies found by an on-line accounting step, shown to the user and then
-- cleared. Accounting routines stage them per session in inconsistencia_contabil_sessao;
-- kolmo_fis.pkg_inconsistencia_contabil__grava_inconsistencia() moves them here.
CREATE TABLE kolmo_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric,
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);

CREATE UNLOGGED TABLE kolmo_fis.inconsistencia_contabil_sessao (
  sessao         text NOT NULL DEFAULT kolmo.sessao_atual(),
  codigo_empresa numeric,
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE INDEX inconsistencia_contabil_sessao_sessao ON kolmo_fis.inconsistencia_contabil_sessao (sessao);
