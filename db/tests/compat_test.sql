-- Compatibility objects: dual, nvl, the server clock.
BEGIN;
SELECT plan(6);

SELECT is((SELECT count(*) FROM dual), 1::bigint, 'dual has exactly one row');
SELECT lives_ok($$UPDATE DUAL SET DUMMY = DUMMY$$, 'the no-op update of dual runs');
SELECT is(nvl(NULL::numeric, 0), 0::numeric, 'nvl takes the second value for NULL');
SELECT is(nvl('a'::varchar, 'b'), 'a', 'nvl keeps a value that is there');

SELECT kolmo.congela_relogio('2026-12-31 23:59:59');
SELECT is(kolmo.sysdate(), '2026-12-31 23:59:59'::timestamp, 'a frozen clock gives the frozen instant');
SELECT kolmo.congela_relogio(NULL);
SELECT ok(abs(extract(epoch FROM kolmo.sysdate() - localtimestamp)) < 5, 'an unfrozen clock gives the current time');

SELECT * FROM finish();
ROLLBACK;
