-- The demo calendar holds the national holidays of the server's year and the next one.
BEGIN;
SELECT plan(3);

SELECT kolmo.congela_relogio('2026-05-10 10:00:00');
\set QUIET on
\ir ../demo/feriados.sql

SELECT results_eq(
  $$SELECT data::date, descricao::text FROM kolmo_fin.feriado WHERE extract(year FROM data) = 2026 ORDER BY data$$,
  $$VALUES ('2026-01-01'::date, 'CONFRATERNIZACAO UNIVERSAL'), ('2026-02-16', 'CARNAVAL'), ('2026-02-17', 'CARNAVAL'),
           ('2026-04-03', 'SEXTA-FEIRA SANTA'), ('2026-04-21', 'TIRADENTES'), ('2026-05-01', 'DIA DO TRABALHO'),
           ('2026-06-04', 'CORPUS CHRISTI'), ('2026-09-07', 'INDEPENDENCIA DO BRASIL'),
           ('2026-10-12', 'NOSSA SENHORA APARECIDA'), ('2026-11-02', 'FINADOS'),
           ('2026-11-15', 'PROCLAMACAO DA REPUBLICA'), ('2026-11-20', 'DIA NACIONAL DE ZUMBI E DA CONSCIENCIA NEGRA'),
           ('2026-12-25', 'NATAL')$$,
  'the national holidays of 2026, the movable ones from Easter (05/04/2026)');
SELECT is((SELECT array_agg(data::date ORDER BY data) FROM kolmo_fin.feriado
            WHERE extract(year FROM data) = 2027 AND descricao IN ('CARNAVAL', 'SEXTA-FEIRA SANTA', 'CORPUS CHRISTI')),
          ARRAY['2027-02-08', '2027-02-09', '2027-03-26', '2027-05-27']::date[],
          'the next year''s movable holidays follow its Easter (28/03/2027)');
SELECT is((SELECT count(*) FROM kolmo_fin.feriado WHERE codigo_empresa IS NOT NULL), 0::bigint,
          'every demo holiday is a holiday of every company');

SELECT * FROM finish();
ROLLBACK;
