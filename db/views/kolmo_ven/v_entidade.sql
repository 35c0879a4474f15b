-- The entities the purchasing screens may list.
CREATE VIEW kolmo_ven.v_entidade AS
  SELECT e.id_entidade, e.codigo_entidade, e.nome, e.fantasia, e.cgc, e.fone, e.fax, e.e_mail, e.ativa
    FROM kolmo_ven.entidade e;
