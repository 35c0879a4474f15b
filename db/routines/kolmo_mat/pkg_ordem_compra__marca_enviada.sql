-- Marks an approved purchase order as sent today (server date), in the caller's transaction: the
-- e-mail that carries it is queued in the same transaction, so an order is never marked without
-- its e-mail nor e-mailed without its mark. The order row stays locked until the caller ends, and
-- p_envios_lidos, the send count the caller's screen read, must still be the order's: a buyer
-- who sent the same order meanwhile makes the second sending a refusal instead of a second
-- e-mail.
-- Refused (key in the error's DETAIL):
--   ORDEM_COMPRA_INEXISTENTE    the order does not exist (the process was reopened);
--   ORDEM_COMPRA_NAO_APROVADA   the order is not approved (any more);
--   ORDEM_COMPRA_ENVIADA_OUTRO_USUARIO another user sent the order since the screen read it.
CREATE PROCEDURE kolmo_mat.pkg_ordem_compra__marca_enviada(
  p_ano_ordem_compra numeric, p_numero_ordem_compra numeric, p_envios_lidos numeric)
LANGUAGE plpgsql
AS $$
DECLARE
  v_ordem record;
BEGIN
  SELECT o.aprovado, o.quantidade_envios
    INTO v_ordem
    FROM kolmo_mat.ordem_compra o
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra
     FOR UPDATE;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'A ordem de compra %/% não existe mais. Por favor, saia e entre novamente nesta tela.',
      p_ano_ordem_compra, p_numero_ordem_compra
      USING DETAIL = 'ORDEM_COMPRA_INEXISTENTE';
  END IF;
  IF v_ordem.aprovado IS DISTINCT FROM 'S' THEN
    RAISE EXCEPTION 'A ordem de compra %/% não está aprovada.', p_ano_ordem_compra, p_numero_ordem_compra
      USING DETAIL = 'ORDEM_COMPRA_NAO_APROVADA';
  END IF;
  IF v_ordem.quantidade_envios <> p_envios_lidos THEN
    RAISE EXCEPTION 'A ordem de compra %/% acaba de ser enviada por outro usuário. Por favor, saia e entre novamente nesta tela.',
      p_ano_ordem_compra, p_numero_ordem_compra
      USING DETAIL = 'ORDEM_COMPRA_ENVIADA_OUTRO_USUARIO';
  END IF;

  UPDATE kolmo_mat.ordem_compra o
     SET enviada = 1,
         data_envio = date_trunc('day', kolmo.sysdate()),
         quantidade_envios = o.quantidade_envios + 1
   WHERE o.ano_ordem_compra = p_ano_ordem_compra
     AND o.numero_ordem_compra = p_numero_ordem_compra;
END
$$;
