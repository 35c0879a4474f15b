SELECT /*PRG# 7156*/ P.* FROM kolmo_fin.parametros P WHERE P.codigo_empresa = :codigo_empresa
