select /*PRG# 2073*/ sequencial_ordem_servico "Código", data_abertura "Data Abertura", descricao_ordem_servico "Descrição"
  from kolmo_man.ordem_servico
 where data_pre_encerramento is null
   and data_encerramento is null
 order by data_abertura desc
