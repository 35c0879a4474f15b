-- How many times a purchase order was sent to its supplier (printed or e-mailed). Whoever sends
-- an order names the count it read, so that two buyers sending the same order at once never
-- send it twice (kolmo_mat.pkg_ordem_compra__marca_enviada).
ALTER TABLE kolmo_mat.ordem_compra
  ADD COLUMN quantidade_envios numeric NOT NULL DEFAULT 0 CHECK (quantidade_envios >= 0);
