-- Food-safety homologations of suppliers with their situation on the server's date.
CREATE VIEW kolmo_mat.v_brc_homolog_forncedor AS
  SELECT h.id_homolog_fornecedor,
         h.codigo_fornecedor,
         h.data_inicial,
         h.data_final,
         CASE WHEN kolmo.sysdate() < h.data_inicial THEN 'PENDENTE'
              WHEN kolmo.sysdate() < h.data_final + interval '1 day' THEN 'VIGENTE'
              ELSE 'VENCIDA'
         END::varchar(20) AS descricao_situacao
    FROM kolmo_mat.brc_homolog_fornecedor h;
