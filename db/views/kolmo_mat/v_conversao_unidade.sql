-- The units in which a material may be bought: its base unit and every conversion unit.
CREATE VIEW kolmo_mat.v_conversao_unidade AS
  SELECT m.codigo_material,
         m.codigo_unidade_medida AS unidade_medida_conversao,
         1::numeric              AS fator_conversao
    FROM kolmo_mat.material m
  UNION
  SELECT c.codigo_material, c.unidade_medida_conversao, c.fator_conversao
    FROM kolmo_mat.conversao_unidade c;
