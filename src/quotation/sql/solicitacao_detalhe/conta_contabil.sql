-- The account of the company (its own or its head office's) numbered as the commitment: whether
-- it takes a cost object, how many it allows and, when just one, which.
select /*PRG# 2073*/ c.conta codigo_empenho, c.possui_centro_custo, count(o.codigo_objeto_custo) possui_objeto_custo,
       case when count(o.codigo_objeto_custo) = 1 then min(o.codigo_objeto_custo) end codigo_objeto_custo,
       c.codigo_conta_contabil, c.conta,
       case when count(o.codigo_objeto_custo) = 1 then min(oc.descricao) end descricao
  from kolmo_fis.conta_contabil c
  left join kolmo_fis.conta_contabil_objeto_custo o on o.codigo_conta_contabil = c.codigo_conta_contabil
  left join kolmo_ger.objeto_custo oc on oc.codigo_objeto_custo = o.codigo_objeto_custo
 where c.conta = :codigo_empenho
   and (c.codigo_empresa = :codigo_empresa
        or c.codigo_empresa in (select f.codigo_empresa from kolmo_fis.filial f where f.codigo_empresa_filial = :codigo_empresa))
 group by c.codigo_conta_contabil, c.conta, c.possui_centro_custo, c.codigo_empresa
 order by case when c.codigo_empresa = :codigo_empresa then 0 else 1 end
 limit 1
