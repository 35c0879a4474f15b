-- Numbers the participants of a quotation 1..N again, keeping their order (after a removal). The
-- participants are locked in id order first, as every write of several participants locks them
-- (FOR UPDATE: the position is part of a unique key, so its change takes the strongest row lock).
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra_fornecedor__reorganiza_ordem(p_id_cotacao_compra numeric)
LANGUAGE plpgsql
AS $$
BEGIN
  PERFORM 1
     FROM kolmo_mat.cotacao_compra_fornecedor cf
    WHERE cf.id_cotacao_compra = p_id_cotacao_compra
    ORDER BY cf.id_cotacao_compra_fornecedor
      FOR UPDATE;
  UPDATE kolmo_mat.cotacao_compra_fornecedor cf
     SET ordem = n.nova_ordem
    FROM (SELECT id_cotacao_compra_fornecedor,
                 row_number() OVER (ORDER BY ordem, id_cotacao_compra_fornecedor) AS nova_ordem
            FROM kolmo_mat.cotacao_compra_fornecedor
           WHERE id_cotacao_compra = p_id_cotacao_compra) n
   WHERE cf.id_cotacao_compra_fornecedor = n.id_cotacao_compra_fornecedor
     AND cf.ordem <> n.nova_ordem;
END
$$;
