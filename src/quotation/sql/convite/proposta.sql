-- The proposal form of one participant: one row per material it is invited to quote, with the
-- process, the supplier, the company and the delivery place (the participant's, else the
-- process's) on every row. Country 5860 prints its addresses and tax numbers the local way.
-- ano_processo, numero_processo_compra and codigo_fornecedor identify the proposal in the
-- spreadsheet, so that a returned file is read only into its own participant.
SELECT /*PRG# 7131*/ P.ano_processo || '   /   ' || P.numero_processo numero_processo,
       P.descricao descricao_processo,
       CM.codigo_material,
       substr(kolmo_mat.nome_material(CM.codigo_material, F.codigo_fornecedor), 1, 250) nome_produto,
       CM.codigo_unidade_medida unidade_compra,
       Q.quantidade / kolmo_mat.f_fator_conversao_compra(CM.codigo_material, CM.codigo_unidade_medida) quantidade_compra,
       kolmo_mat.pkg_solicitacao_compra__observacao(P.ano_processo, P.numero_processo, CM.codigo_material) observacao,
       F.codigo_fornecedor || ' ' || F.razao_social nome_fornecedor,
       nvl(F.endereco, '') || ' ' || nvl(F.numero, '') endereco,
       case when F.tipo_pessoa = 'J' then kolmo.formata_cnpj(F.cgc) else kolmo.formata_cpf(F.cgc) end cgc,
       F.inscricao_estadual,
       F.cidade,
       F.nome_vendedor,
       F.fone,
       F.fax,
       E.razao_social razao_social_empresa,
       nvl(E.endereco, '') || ' ' || nvl(E.numero, '') || ' - ' || nvl(E.bairro, '') endereco_empresa,
       case when K.pais = 5860 then '' else nvl(E.cep, '') || '   ' end
         || nvl(E.cidade, '') || ' - ' || nvl(E.uf, '') municipio_empresa,
       nvl(E.fone, '') || '  /  ' || nvl(E.fax, '') fone_fax_empresa,
       kolmo.formata_cnpj(E.cgc)
         || case when K.pais = 5860 then '' else '   /   ' || nvl(E.inscricao_estadual, '') end cnpj_ie_empresa,
       E.e_mail_comprador,
       L.descricao_local,
       case when K.pais = 5860
            then 'Dirección de Entrega: ' || nvl(L.endereco, '') || ' - Barrio: ' || nvl(L.bairro, '') || ' - ' || nvl(CL.nome, '')
            else 'Endereço de Entrega: ' || nvl(L.endereco, '') || ' - Bairro: ' || nvl(L.bairro, '') || ' - ' || nvl(CL.nome, '')
                 || ' CEP: ' || nvl(L.cep, '')
       end endereco_entrega,
       case when K.pais = 5860
            then 'RUC: ' || nvl(L.cgc, '')
            else 'CNPJ: ' || nvl(L.cgc, '') || ' IE: ' || nvl(L.inscricao_estadual, '')
       end inscricao_entrega,
       P.data_abertura + nvl(CF.prazo_entrega, 0) * interval '1 day' data_entrega,
       P.ano_processo,
       P.numero_processo numero_processo_compra,
       CF.codigo_fornecedor
  FROM kolmo_mat.cotacao_compra_fornecedor CF
  JOIN kolmo_mat.cotacao_compra C
    ON C.id_cotacao_compra = CF.id_cotacao_compra
  JOIN kolmo_mat.processo_compra P
    ON P.ano_processo = C.ano_processo
   AND P.numero_processo = C.numero_processo
  JOIN kolmo_mat.cotacao_compra_material CM
    ON CM.id_cotacao_compra_fornecedor = CF.id_cotacao_compra_fornecedor
  JOIN kolmo_mat.fornecedor F
    ON F.codigo_fornecedor = CF.codigo_fornecedor
  JOIN kolmo_fis.empresa E
    ON E.codigo_empresa = P.codigo_empresa
  LEFT JOIN kolmo_mat.local_entrega L
    ON L.sequencial_local_entrega = nvl(CF.sequencial_local_entrega, P.sequencial_local_entrega)
  LEFT JOIN kolmo_fin.cidade CL
    ON CL.codigo_cidade = L.codigo_cidade
 CROSS JOIN LATERAL (SELECT max(codigo_pais_empresa) pais FROM kolmo.config_kolmo) K
 CROSS JOIN LATERAL (SELECT sum(S.quantidade) quantidade
                       FROM kolmo_mat.solicitacao_compra S
                      WHERE S.ano_processo = P.ano_processo
                        AND S.numero_processo = P.numero_processo
                        AND S.codigo_material = CM.codigo_material) Q
 WHERE CF.id_cotacao_compra_fornecedor = :id_cotacao_compra_fornecedor
 ORDER BY nome_produto, CM.codigo_material
