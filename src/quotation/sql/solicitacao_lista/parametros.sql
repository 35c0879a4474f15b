select /*PRG# 2073*/ utiliza_baixa_solicit_compra, plano_contas_unificado from kolmo.config_kolmo
