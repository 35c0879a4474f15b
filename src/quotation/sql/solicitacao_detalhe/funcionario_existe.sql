select /*PRG# 2073*/ nome from kolmo_rh.funcionario where codigo_funcionario = :codigo_funcionario
