-- Due dates moved by the financial calendar: weekends, holidays of every company and holidays of
-- one company.
BEGIN;
SELECT plan(8);

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM'), (2, 'EMPRESA DOIS');
INSERT INTO kolmo_fin.feriado (codigo_empresa, data, descricao)
VALUES (NULL, '2026-02-16', 'CARNAVAL'), (NULL, '2026-02-17', 'CARNAVAL'), (NULL, '2026-04-03', 'SEXTA-FEIRA SANTA'),
       (1, '2026-03-19', 'ANIVERSARIO DA CIDADE'), (2, '2026-03-20', 'PADROEIRA DA CIDADE');

SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-02-12'), '2026-02-12'::timestamp,
          'a business day stays as it is');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-02-22'), '2026-02-23'::timestamp,
          'a Sunday moves to Monday');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-02-14'), '2026-02-18'::timestamp,
          'a Saturday before two holidays of every company moves past the weekend and both holidays');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(2, '2026-04-03'), '2026-04-06'::timestamp,
          'a holiday on a Friday moves past it and the weekend');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-03-19'), '2026-03-20'::timestamp,
          'a holiday of the company itself counts for it');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(2, '2026-03-19'), '2026-03-19'::timestamp,
          'another company''s holiday does not count');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(1, '2026-02-17 14:30:00'), '2026-02-18 14:30:00'::timestamp,
          'the time of day is kept');
SELECT is(kolmo_fin.pkg_financeiro__vencimento_prorrogado(1, NULL), NULL::timestamp, 'no date gives no date');

SELECT * FROM finish();
ROLLBACK;
