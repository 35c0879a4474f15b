-- A payment never settles more of a title than is open: the title's row is locked first, so two
-- users paying the same title take turns and the second sees the first one's payment; a gross
-- amount above the title's value less its other payments is refused with PAGAMENTO_ACIMA_ABERTO.
CREATE FUNCTION kolmo_fin.pagamento_fatura_valor_aberto() RETURNS trigger
LANGUAGE plpgsql
AS $$
DECLARE
  v_aberto numeric;
BEGIN
  -- Locked first, in a statement of its own: the sum below then sees what the other user committed.
  PERFORM 1 FROM kolmo_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar FOR UPDATE;
  SELECT t.valor - COALESCE((SELECT sum(p.valor_bruto)
                               FROM kolmo_fin.pagamento_fatura p
                              WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                AND p.id_pagamento_fatura <> NEW.id_pagamento_fatura), 0)
    INTO v_aberto
    FROM kolmo_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  IF round(NEW.valor_bruto, 2) > round(v_aberto, 2) THEN
    RAISE EXCEPTION 'O valor bruto % ultrapassa o valor em aberto do título (%).',
                    to_char(NEW.valor_bruto, 'FM999G999G999G990D00'), to_char(GREATEST(v_aberto, 0), 'FM999G999G999G990D00')
      USING DETAIL = 'PAGAMENTO_ACIMA_ABERTO';
  END IF;
  RETURN NEW;
END
$$;

CREATE TRIGGER pagamento_fatura_valor_aberto
  BEFORE INSERT OR UPDATE OF valor_bruto, sequencial_titulo_pagar ON kolmo_fin.pagamento_fatura
  FOR EACH ROW EXECUTE FUNCTION kolmo_fin.pagamento_fatura_valor_aberto();
