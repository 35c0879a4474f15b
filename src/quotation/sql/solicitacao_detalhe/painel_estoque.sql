-- The stock and consumption panel of a request: the material's stock in the request's warehouse
-- (its default warehouse when the request names none: warehouse 0), its limits, the exits of this
-- and last month and the quarter's average in the company of its default warehouse, what is
-- already requested and ordered, and the last purchase price.
select /*PRG# 2073*/
       kolmo_mat.estoque_atual_almoxarifado(m.codigo_material, :codigo_almoxarifado, kolmo.sysdate()) estoque_atual,
       coalesce(e.estoque_minimo, m.estoque_minimo) estoque_minimo,
       coalesce(e.estoque_maximo, m.estoque_maximo) estoque_maximo,
       kolmo_mat.saidas(m.codigo_material, date_trunc('month', kolmo.sysdate()), kolmo.sysdate(), a.codigo_empresa) consumo_atual,
       kolmo_mat.saidas(m.codigo_material, date_trunc('month', kolmo.sysdate()) - interval '1 month',
                        date_trunc('month', kolmo.sysdate()) - interval '1 day', a.codigo_empresa) consumo_anterior,
       coalesce(kolmo_mat.pkg_solicitacao_compra__consumo_medio_trimestre(m.codigo_material, CAST(:data AS timestamp),
                                                                          a.codigo_empresa), 0) consumo_medio,
       coalesce(kolmo_mat.pkg_solicitacao_compra__quantidade_solicitacao(m.codigo_material, :codigo_almoxarifado, :codigo_empresa,
                CAST(:data AS timestamp), :ano_solicitacao, :numero_solicitacao), 0) solicitacoes_pendentes,
       coalesce(kolmo_mat.pkg_ordem_compra__quantidade_pendente(m.codigo_material, :codigo_empresa), 0) ordens_pendentes,
       coalesce(kolmo_mat.pkg_solicitacao_compra__valor_ultima_compra(m.codigo_material, CAST(:data AS timestamp),
                                                                      :codigo_empresa), 0) preco_ultima_compra
  from kolmo_mat.material m
  join kolmo_mat.almoxarifado a on a.codigo_almoxarifado = m.codigo_almoxarifado
  left join kolmo_mat.estoque e on e.codigo_material = m.codigo_material and e.ativo = 1
                               and e.codigo_almoxarifado = case when :codigo_almoxarifado = 0 then m.codigo_almoxarifado
                                                                else :codigo_almoxarifado end
 where m.codigo_material = :codigo_material
