SELECT /* PRG #7408 */ f.codigo_fornecedor "Código", f.razao_social "Razão Social" FROM kolmo_mat.fornecedor f, kolmo_ven.v_entidade e where f.id_entidade = e.id_entidade and f.situacao = 'A'
