-- How the supplier was last invited ('F': a printed form).
UPDATE /*PRG#7131*/ kolmo_mat.fornecedor
   SET forma_envio_cotacao = :tipo
 WHERE codigo_fornecedor = :codigo_fornecedor
