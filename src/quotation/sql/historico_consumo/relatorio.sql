-- The requests of the key list, with their company's label.
select /*PRG# 2073*/ v.*, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social razao_social
  from kolmo_mat.v_historico_consumo_compra v
  join kolmo_fis.empresa e on e.codigo_empresa = v.codigo_empresa
 where v.sequencial_solicitacao in (select ci.numero from kolmo.clausula_in ci where ci.chave = :chave)
 order by v.codigo_empresa, v.ano_solicitacao, v.numero_solicitacao
