-- The supplier's homologation of one food-safety material type, when it has one.
SELECT /*PRG #7128*/ HM.id_homolog_fornec_material
  FROM kolmo_mat.brc_homolog_fornec_material HM
 WHERE HM.id_homolog_fornecedor = :id_homolog_fornecedor
   AND HM.id_tipo_material_brc = :id_tipo_material_brc
