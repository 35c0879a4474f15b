-- The requests of the permitted companies dated in the period, of the material (0: every one),
-- of the company (0: every one) and between two requests, each named by the digits of its year
-- followed by those of its number (2007/32657 is 200732657).
select /*PRG# 2073*/ *
  from (select s.ano_solicitacao, s.numero_solicitacao, s.codigo_empresa, s.codigo_material, substr(m.nome, 1, 40) material, s.data,
               CAST(CAST(CAST(s.ano_solicitacao AS bigint) AS text) || CAST(CAST(s.numero_solicitacao AS bigint) AS text) AS numeric)
               sequencial_solicitacao
          from kolmo_mat.solicitacao_compra s
          join kolmo_mat.material m on m.codigo_material = s.codigo_material
         where CAST(s.data AS date) between :data_inicial and :data_final
           and (:material = 0 or s.codigo_material = :material)
           and (:codigo_empresa = 0 or s.codigo_empresa = :codigo_empresa)
           and kolmo.permissao_empresa(s.codigo_empresa) = 1) s
 where s.sequencial_solicitacao between :solicitacao_inicial and :solicitacao_final
 order by s.codigo_empresa, s.ano_solicitacao, s.numero_solicitacao, s.codigo_material, s.material, s.data
