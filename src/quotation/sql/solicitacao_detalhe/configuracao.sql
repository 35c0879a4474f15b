select /*PRG# 2073*/ utiliza_baixa_solicit_compra, plano_contas_unificado, utiliza_grupo_contas, data_solicitacao_compra,
       utiliza_lead_time, utiliza_replicacao_dados
  from kolmo.config_kolmo
