select /*PRG#7131*/ (f.codigo_funcionario || ' - ' || f.nome) solicitante
  from kolmo_mat.solicitacao_compra s
  join kolmo_rh.funcionario f on f.codigo_funcionario = s.codigo_funcionario
 where s.ano_processo = :ano_processo
   and s.numero_processo = :numero_processo
   and s.codigo_material = :codigo_material
 order by s.ano_solicitacao, s.numero_solicitacao
 limit 1
