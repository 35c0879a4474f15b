-- Stock limits of a material in one warehouse, in the base unit (this file loads after
-- estoque.sql). NULL: the material's own limits (kolmo_mat.material) hold there.
ALTER TABLE kolmo_mat.estoque
  ADD COLUMN estoque_minimo numeric,
  ADD COLUMN estoque_maximo numeric;
