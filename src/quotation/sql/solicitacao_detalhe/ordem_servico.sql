-- The service order while it is open.
select /*PRG# 2073*/ descricao_ordem_servico
  from kolmo_man.ordem_servico
 where sequencial_ordem_servico = :sequencial_ordem_servico
   and data_pre_encerramento is null
   and data_encerramento is null
