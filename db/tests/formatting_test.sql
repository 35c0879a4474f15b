-- Tax numbers for print and digits-only texts.
BEGIN;
SELECT plan(1);

SELECT results_eq(
  $$SELECT kolmo.so_numero(entrada), kolmo.formata_cnpj(entrada), kolmo.formata_cpf(entrada)
      FROM (VALUES (1, '12.345.678/0001-95'), (2, '12345678000195'), (3, '123.456.789-09'),
                   (4, '2345678000195'), (5, 'sem numero'), (6, '123456789012345'), (7, NULL))
           AS c (n, entrada)
     ORDER BY n$$,
  $$VALUES ('12345678000195'::varchar, '12.345.678/0001-95'::varchar, '12.345.678/0001-95'::varchar),
           ('12345678000195', '12.345.678/0001-95', '12345678000195'),
           ('12345678909', '00.012.345/6789-09', '123.456.789-09'),
           ('2345678000195', '02.345.678/0001-95', '2345678000195'),
           ('', 'sem numero', 'sem numero'),
           ('123456789012345', '123456789012345', '123456789012345'),
           (NULL, NULL, NULL)$$,
  'digits only; CNPJ and CPF formatted, lost leading zeros put back, anything else unchanged');

SELECT * FROM finish();
ROLLBACK;
