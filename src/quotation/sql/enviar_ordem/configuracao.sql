-- The settings the printed order follows.
SELECT /*PRG# 7131*/ nvl(max(k.codigo_pais_empresa), 0) codigo_pais_empresa,
       nvl(max(k.plano_contas_unificado), 0) plano_contas_unificado,
       nvl(max(k.mascara_cnpj), '00.000.000/0000-00;0;') mascara_cnpj
  FROM dual
  LEFT JOIN kolmo.config_kolmo k
    ON true
