-- Active warehouses.
CREATE VIEW kolmo_mat.v_almoxarifado AS
  SELECT a.codigo_almoxarifado, a.codigo_empresa, a.nome, a.codigo_objeto_custo
    FROM kolmo_mat.almoxarifado a
   WHERE a.ativo = 1;
