-- What the purchase-request screens read of a material besides its register (this file loads
-- after material.sql):
--   codigo_almoxarifado      the material's default warehouse (kolmo_mat.almoxarifado), whose stock
--                            the request shows when it names no warehouse;
--   estoque_maximo           maximum stock in the base unit (estoque_minimo is in material.sql);
--   tipo_material            the material's kind; a material of kind 'S' may be requested for stock
--                            even when it is of direct application;
--   icms_entrada, ipi_entrada, icms_saida, ipi_saida
--                            tax percentages on buying and on selling, printed on the request's
--                            consumption and purchase history.
ALTER TABLE kolmo_mat.material
  ADD COLUMN codigo_almoxarifado numeric,
  ADD COLUMN estoque_maximo      numeric    NOT NULL DEFAULT 0,
  ADD COLUMN tipo_material       varchar(1),
  ADD COLUMN icms_entrada        numeric    NOT NULL DEFAULT 0,
  ADD COLUMN ipi_entrada         numeric    NOT NULL DEFAULT 0,
  ADD COLUMN icms_saida          numeric    NOT NULL DEFAULT 0,
  ADD COLUMN ipi_saida           numeric    NOT NULL DEFAULT 0;
