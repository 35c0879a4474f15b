-- 1 when the commitment is active, visible to the financial module and a leaf account of the company.
select /*PRG# 2073*/ count(*) valida
  from kolmo_ger.empenho e
 where e.codigo_empenho = :codigo_empenho
   and e.ativo = 1 and e.tipo_empenho_financeiro = 1
   and exists (select 1 from kolmo_fis.conta_contabil c
                where c.conta = e.codigo_empenho
                  and (c.codigo_empresa = :codigo_empresa
                       or c.codigo_empresa in (select f.codigo_empresa from kolmo_fis.filial f
                                                where f.codigo_empresa_filial = :codigo_empresa))
                  and kolmo_fis.pkg_conta_contabil__possui_filhos(c.codigo_conta_contabil) = 0)
