-- Session formats the module reads and writes: ISO dates, day before month when ambiguous.
CREATE PROCEDURE kolmo.set_nls_parameters()
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM set_config('DateStyle', 'ISO, DMY', false);
END
$$;
