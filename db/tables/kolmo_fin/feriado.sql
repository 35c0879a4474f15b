-- Holidays of the financial calendar: a row without company is a holiday of every company (a
-- national one), a row with a company only of that company (a local one). Due dates that fall
-- on a holiday or a weekend move to the next business day (pkg_financeiro__vencimento_prorrogado).
CREATE SEQUENCE kolmo_fin.sq_feriado;

CREATE TABLE kolmo_fin.feriado (
  id_feriado     numeric      NOT NULL DEFAULT nextval('kolmo_fin.sq_feriado'),
  codigo_empresa numeric,
  data           timestamp(0) NOT NULL CHECK (data = date_trunc('day', data)),
  descricao      varchar(100) NOT NULL,
  CONSTRAINT feriado_pk PRIMARY KEY (id_feriado)
);

-- One row per day and company (the days of every company count as company 0 here).
CREATE UNIQUE INDEX feriado_empresa_data_uk ON kolmo_fin.feriado (COALESCE(codigo_empresa, 0), data);
CREATE INDEX feriado_data ON kolmo_fin.feriado (data);
