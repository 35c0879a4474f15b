-- 1 when the cost object is active and allowed for the account.
select /*PRG# 2073*/ count(*) permitido
  from kolmo_fis.conta_contabil_objeto_custo o
  join kolmo_ger.objeto_custo oc on oc.codigo_objeto_custo = o.codigo_objeto_custo and oc.ativo = 1
 where o.codigo_conta_contabil = :codigo_conta_contabil
   and o.codigo_objeto_custo = :codigo_objeto_custo
