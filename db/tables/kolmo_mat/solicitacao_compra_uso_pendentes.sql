-- The requests of one material, whatever their process: the pending quantity of the request
-- detail (pkg_solicitacao_compra__quantidade_solicitacao) and the history sheet read them.
CREATE INDEX solicitacao_compra_material_data ON kolmo_mat.solicitacao_compra (codigo_material, data);
