-- The requests of a material in the process, for the buyer to pick the one to take out.
SELECT /*PRG#7131*/ s.ano_solicitacao || '/' || s.numero_solicitacao "Número", s.data "Data", s.quantidade "Quantidade"
  FROM kolmo_mat.solicitacao_compra s, kolmo_rh.funcionario f
 WHERE f.codigo_funcionario = s.codigo_funcionario
   AND s.codigo_material = :codigo_material
   AND s.ano_processo = :ano_processo
   AND s.numero_processo = :numero_processo
 ORDER BY s.ano_solicitacao, s.numero_solicitacao
