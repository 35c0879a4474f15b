-- The registration data of one participant's supplier, with the name and seller line its map
-- column shows.
SELECT /*PRG #7371*/ F.id_entidade, F.codigo_fornecedor, F.cgc, F.razao_social, F.nome_fantasia,
       F.fone, F.fax, F.e_mail, F.nome_vendedor,
       nvl(F.nome_fantasia, F.razao_social) razao_social_fornecedor,
       nvl(case when F.nome_vendedor is not null then F.nome_vendedor || ' - ' end, '') || nvl(F.fone, '') "Vendedor"
  FROM kolmo_mat.fornecedor F
 WHERE F.codigo_fornecedor = :codigo_fornecedor
