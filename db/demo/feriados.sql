-- National holidays of Brazil, for every company, in the year of the server date and the next
-- one: the fixed dates, and Carnaval (Monday and Tuesday), Good Friday and Corpus Christi, which
-- follow Easter.

-- Easter Sunday of a year (Gregorian computus).
CREATE FUNCTION pg_temp.demo_pascoa(p_ano integer) RETURNS timestamp
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
  a integer := p_ano % 19;
  b integer := p_ano / 100;
  c integer := p_ano % 100;
  d integer := b / 4;
  e integer := b % 4;
  f integer := (b + 8) / 25;
  g integer := (b - f + 1) / 3;
  h integer := (19 * a + b - d - g + 15) % 30;
  i integer := c / 4;
  k integer := c % 4;
  l integer := (32 + 2 * e + 2 * i - h - k) % 7;
  m integer := (a + 11 * h + 22 * l) / 451;
BEGIN
  RETURN make_date(p_ano, (h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1)::timestamp;
END
$$;

INSERT INTO kolmo_fin.feriado (codigo_empresa, data, descricao)
SELECT NULL, f.data, f.descricao
  FROM generate_series(extract(year FROM kolmo.sysdate())::integer, extract(year FROM kolmo.sysdate())::integer + 1) ano,
       LATERAL (VALUES (make_date(ano, 1, 1)::timestamp, 'CONFRATERNIZACAO UNIVERSAL'),
                       (pg_temp.demo_pascoa(ano) - interval '48 days', 'CARNAVAL'),
                       (pg_temp.demo_pascoa(ano) - interval '47 days', 'CARNAVAL'),
                       (pg_temp.demo_pascoa(ano) - interval '2 days', 'SEXTA-FEIRA SANTA'),
                       (make_date(ano, 4, 21)::timestamp, 'TIRADENTES'),
                       (make_date(ano, 5, 1)::timestamp, 'DIA DO TRABALHO'),
                       (pg_temp.demo_pascoa(ano) + interval '60 days', 'CORPUS CHRISTI'),
                       (make_date(ano, 9, 7)::timestamp, 'INDEPENDENCIA DO BRASIL'),
                       (make_date(ano, 10, 12)::timestamp, 'NOSSA SENHORA APARECIDA'),
                       (make_date(ano, 11, 2)::timestamp, 'FINADOS'),
                       (make_date(ano, 11, 15)::timestamp, 'PROCLAMACAO DA REPUBLICA'),
                       (make_date(ano, 11, 20)::timestamp, 'DIA NACIONAL DE ZUMBI E DA CONSCIENCIA NEGRA'),
                       (make_date(ano, 12, 25)::timestamp, 'NATAL')) f (data, descricao);
