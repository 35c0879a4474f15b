-- The active cost objects granted to the connected user or the user's own; with :so_da_conta = 1
-- only those the account allows.
select /*PRG# 2073*/ distinct oc.descricao "Descrição", oc.codigo_objeto_custo "Objeto de Custo"
  from kolmo_ger.objeto_custo oc
 where oc.ativo = 1
   and upper(oc.descricao) like :wordsearch
   and (exists (select 1 from kolmo_ger.objeto_custo_funcionario ocf
                  join kolmo_rh.funcionario f on f.codigo_funcionario = ocf.codigo_funcionario
                 where ocf.codigo_objeto_custo = oc.codigo_objeto_custo and upper(f.username) = upper(:usuario))
        or exists (select 1 from kolmo_rh.funcionario f
                    where f.codigo_objeto_custo = oc.codigo_objeto_custo and upper(f.username) = upper(:usuario)))
   and (:so_da_conta = 0
        or exists (select 1 from kolmo_fis.conta_contabil_objeto_custo o
                    where o.codigo_conta_contabil = :codigo_conta_contabil and o.codigo_objeto_custo = oc.codigo_objeto_custo))
