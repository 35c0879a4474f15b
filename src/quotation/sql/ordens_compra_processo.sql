select /*PRG# 7131*/ ano_ordem_compra || '/' || numero_ordem_compra ordem_compra
  from kolmo_mat.ordem_compra
 where ano_processo = :ano_processo
   and numero_processo = :numero_processo
 order by numero_ordem_compra
