select /*PRG#7131*/ count(*) unidades
  from KOLMO_MAT.V_CONVERSAO_UNIDADE
 where CODIGO_MATERIAL = :codigo_material
   and UNIDADE_MEDIDA_CONVERSAO = :unidade_medida_conversao
