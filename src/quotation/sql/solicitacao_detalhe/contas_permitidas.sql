-- The consumption accounts allowed for a request of the company, family and group (marker '0':
-- every active leaf account of the company visible to the financial module, only when the group
-- has none configured; marker '1': the group's configured commitments, its own one unless it
-- allows every account, every active one when it does), each configured one kept only when it
-- is a leaf account of :empresa_grupo. With :testa_codigo = 1 only the row of :codigo_empenho;
-- :wordsearch narrows the descriptions ('%' for all).
with contas_da_empresa as (
  select c.conta, e.codigo_empresa empresa_pedida
    from kolmo_fis.conta_contabil c
    join kolmo_fis.empresa e on c.codigo_empresa = e.codigo_empresa
                             or c.codigo_empresa in (select f.codigo_empresa from kolmo_fis.filial f
                                                      where f.codigo_empresa_filial = e.codigo_empresa)
   where kolmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0
), folhas as (
  select distinct conta, empresa_pedida from contas_da_empresa
), configuradas as (
  select o.codigo_empenho
    from kolmo_mat.grupo_objeto_empenho o
   where o.codigo_familia = :codigo_familia and o.codigo_grupo = :codigo_grupo
  union
  select g.codigo_empenho
    from kolmo_mat.grupo g
   where g.codigo_familia = :codigo_familia and g.codigo_grupo = :codigo_grupo
     and g.codigo_empenho is not null and g.permite_todas_contas_consumo <> 1
)
select /*PRG# 2073*/ * from (
  select e.codigo_empenho "CÓDIGO", e.descricao "DESCRIÇÃO", '0' mensagem
    from kolmo_ger.empenho e
   where e.ativo = 1 and e.tipo_empenho_financeiro = 1
     and exists (select 1 from folhas f where f.conta = e.codigo_empenho and f.empresa_pedida = :codigo_empresa)
     and not exists (select 1 from configuradas c join folhas f on f.conta = c.codigo_empenho and f.empresa_pedida = :empresa_grupo)
  union
  select c.codigo_empenho, e.descricao, '1'
    from configuradas c
    left join kolmo_ger.empenho e on e.codigo_empenho = c.codigo_empenho
   where exists (select 1 from folhas f where f.conta = c.codigo_empenho and f.empresa_pedida = :empresa_grupo)
  union
  select e.codigo_empenho, e.descricao, '1'
    from kolmo_ger.empenho e
    join kolmo_mat.grupo g on g.codigo_familia = :codigo_familia and g.codigo_grupo = :codigo_grupo
                          and g.permite_todas_contas_consumo = 1
   where e.ativo = 1
     and exists (select 1 from folhas f where f.conta = e.codigo_empenho and f.empresa_pedida = :empresa_grupo)
) contas
 where (:testa_codigo = 0 or "CÓDIGO" = :codigo_empenho)
   and upper(trim(coalesce("DESCRIÇÃO", ''))) like :wordsearch
 order by mensagem desc, "CÓDIGO"
