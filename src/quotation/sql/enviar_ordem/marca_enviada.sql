-- Marks an order as sent, locked, refused when another user sent it since the list read it.
CALL kolmo_mat.pkg_ordem_compra__marca_enviada(:ano_ordem_compra, :numero_ordem_compra, :quantidade_envios)
