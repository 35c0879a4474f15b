-- Objects that keep statements written for the older dialect readable.

-- One-row table for SELECT ... FROM DUAL (and the no-op "UPDATE DUAL SET DUMMY = DUMMY").
CREATE TABLE public.dual (dummy varchar(1) NOT NULL DEFAULT 'X');
INSERT INTO public.dual VALUES ('X');
CREATE RULE dual_no_insert AS ON INSERT TO public.dual DO INSTEAD NOTHING;
CREATE RULE dual_no_delete AS ON DELETE TO public.dual DO INSTEAD NOTHING;

-- NVL(a, b): b when a is NULL; arguments of compatible types (numeric and integer, text and varchar).
CREATE FUNCTION public.nvl(a anycompatible, b anycompatible) RETURNS anycompatible
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS 'SELECT COALESCE(a, b)';

-- Database users, as the older dialect lists them (names in upper case).
CREATE VIEW public.all_users AS
  SELECT upper(r.rolname)::varchar(128) AS username,
         r.oid::bigint::numeric         AS user_id,
         NULL::timestamp                AS created
    FROM pg_roles r
   WHERE r.rolcanlogin;

-- TRUNC(date): the date at midnight.
CREATE FUNCTION public.trunc(d timestamp without time zone) RETURNS timestamp without time zone
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
  AS 'SELECT date_trunc(''day'', d)';
