-- The supplier's food-safety homologation: the id of its latest one (by end date) when that one
-- is in force, else 0.
SELECT /*PRG #7128*/ nvl((SELECT case when upper(H.descricao_situacao) = 'VIGENTE' then H.id_homolog_fornecedor else 0 end
                            FROM kolmo_mat.v_brc_homolog_forncedor H
                           WHERE H.codigo_fornecedor = :codigo_fornecedor
                           ORDER BY H.data_final DESC
                           LIMIT 1), 0) id_homolog_vigente
