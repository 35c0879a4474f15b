SELECT /*PRG# 7154*/ razao_social "Razão Social", codigo_fornecedor "Código", cgc "CGC", nome_fantasia "Fantasia"
  FROM KOLMO_MAT.Fornecedor
