-- "Sugeridos": the suppliers registered for a material of the process's requests or for its
-- family and group, once each, that may take part and do not yet. The search filters the outer
-- result under the WHERE marker.
SELECT /*PRG #7128*/ * FROM (
SELECT F.codigo_fornecedor "Fornecedor",
       nvl(F.razao_social, ' ') "Razão Social",
       nvl(F.nome_fantasia, ' ') "Nome Fantasia",
       kolmo.so_numero(F.cgc) "CNPJ",
       substr(case when F.tipo_pessoa = 'J' then kolmo.formata_cnpj(F.cgc) else kolmo.formata_cpf(F.cgc) end, 1, 20) CNPJ_FORMATADO
  FROM kolmo_mat.fornecedor F
  JOIN kolmo_ven.v_entidade E
    ON E.id_entidade = F.id_entidade
 WHERE kolmo_mat.situacao_fornecedor(F.codigo_fornecedor) <> 'B'
   AND NOT EXISTS (SELECT 1
                     FROM kolmo_mat.cotacao_compra_fornecedor CF
                    WHERE CF.id_cotacao_compra = :id_cotacao_compra
                      AND CF.codigo_fornecedor = F.codigo_fornecedor)
   AND F.codigo_fornecedor IN (SELECT MF.codigo_fornecedor
                                 FROM kolmo_mat.material_fornecedor MF
                                 JOIN kolmo_mat.solicitacao_compra S
                                   ON S.codigo_material = MF.codigo_material
                                WHERE S.ano_processo = :ano_processo
                                  AND S.numero_processo = :numero_processo
                               UNION ALL
                               SELECT GF.codigo_fornecedor
                                 FROM kolmo_mat.grupo_fornecedor GF
                                 JOIN kolmo_mat.material M
                                   ON M.codigo_familia = GF.codigo_familia
                                  AND M.codigo_grupo = GF.codigo_grupo
                                 JOIN kolmo_mat.solicitacao_compra S
                                   ON S.codigo_material = M.codigo_material
                                WHERE S.ano_processo = :ano_processo
                                  AND S.numero_processo = :numero_processo)
) SUGERIDOS
/* Clausula WHERE */
/* Clausula ORDER BY */
ORDER BY "Razão Social"
