-- How many commitments are configured for the family and group; the cost object configured
-- with one of them.
select /*PRG# 2073*/ count(*) quantidade,
       max(case when codigo_empenho = :codigo_empenho then codigo_objeto_custo end) objeto_custo_empenho
  from kolmo_mat.grupo_objeto_empenho
 where codigo_familia = :codigo_familia and codigo_grupo = :codigo_grupo
