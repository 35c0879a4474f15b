select /*PRG# 7131*/ permite_prorrogar_entr_venc from kolmo_rh.funcionario where upper(username) = upper(user)
