-- How the demo's requests are classified: the chart of accounts of the head office (company 1;
-- company 2 is its branch and uses it), whose consumption accounts carry the numbers of the
-- commitments; the cost objects each account takes; the stock account of the stock families; the
-- cost objects and material groups each demo user may request with; the commitments configured
-- for the maintenance and protective-equipment groups.
INSERT INTO kolmo_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,
                                      codigo_conta_contabil_superior, possui_centro_custo) VALUES
  (1, 1, 1, 'ATIVO', NULL, 0),
  (11, 1, 11, 'ATIVO CIRCULANTE', 1, 0),
  (1131, 1, 1131, 'ESTOQUE DE MATERIAS-PRIMAS', 11, 0),
  (1132, 1, 1132, 'ESTOQUE DE EMBALAGENS', 11, 0),
  (3, 1, 3, 'CUSTOS E DESPESAS', NULL, 0),
  (31, 1, 31, 'CUSTOS DE PRODUCAO', 3, 0),
  (3101, 1, 3101, 'MATERIA-PRIMA', 31, 0),
  (3102, 1, 3102, 'EMBALAGENS', 31, 0),
  (32, 1, 32, 'CUSTOS DE MANUTENCAO', 3, 0),
  (3201, 1, 3201, 'MANUTENCAO DE MAQUINAS', 32, 1),
  (33, 1, 33, 'DESPESAS ADMINISTRATIVAS', 3, 0),
  (3301, 1, 3301, 'MATERIAL DE ESCRITORIO', 33, 1),
  (3302, 1, 3302, 'LIMPEZA, HIGIENE E EPI', 33, 1),
  (4, 1, 4, 'RESULTADO FINANCEIRO', NULL, 0),
  (41, 1, 41, 'DESPESAS FINANCEIRAS', 4, 0),
  (4101, 1, 4101, 'JUROS PASSIVOS', 41, 0),
  (4102, 1, 4102, 'MULTAS POR ATRASO', 41, 0),
  (42, 1, 42, 'RECEITAS FINANCEIRAS', 4, 0),
  (4201, 1, 4201, 'DESCONTOS OBTIDOS', 42, 0),
  (4202, 1, 4202, 'ABATIMENTOS OBTIDOS', 42, 0);
-- Maintenance takes only its own cost object, office material only the administration's,
-- cleaning and protective equipment any of them; the others take none.
INSERT INTO kolmo_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  (3201, 2), (3301, 3), (3302, 1), (3302, 2), (3302, 3), (3302, 4);

-- Stock requests are charged to the stock account of their group.
INSERT INTO kolmo_ger.empenho (codigo_empenho, descricao, tipo_empenho_financeiro) VALUES
  (1131, 'ESTOQUE DE MATERIAS-PRIMAS', 0), (1132, 'ESTOQUE DE EMBALAGENS', 0);
UPDATE kolmo_mat.grupo SET conta_contabil = CASE codigo_familia WHEN 1 THEN 1131 ELSE 1132 END
 WHERE codigo_familia IN (1, 2);

INSERT INTO kolmo_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho, codigo_objeto_custo) VALUES
  (3, 1, 3201, 2), (3, 2, 3201, 2), (3, 3, 3201, 2), (5, 2, 3302, 1);

-- Cost objects granted besides each employee's own: the buyer and the administrator all of them,
-- the warehouse keeper maintenance and logistics, the second buyer production.
INSERT INTO kolmo_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o, f
  FROM (VALUES (1, ARRAY[1, 2, 3, 4]), (3, ARRAY[1, 2, 3, 4]), (4, ARRAY[2, 4]), (2, ARRAY[1]),
               (5, ARRAY[1]), (6, ARRAY[2])) AS g (f, objetos),
       unnest(objetos) o;

-- Material groups: the buyer, the administrator and the warehouse keeper request every group;
-- the second buyer sees every group and requests office, cleaning and protective material only.
INSERT INTO kolmo_mat.grupo_usuario (usuario, codigo_familia, codigo_grupo, solicita_compra)
SELECT u.usuario, g.codigo_familia, g.codigo_grupo,
       CASE WHEN u.usuario <> 'COMPRADOR2' OR g.codigo_familia IN (4, 5) THEN 1 ELSE 0 END
  FROM kolmo_mat.grupo g,
       unnest(ARRAY['COMPRADOR', 'COMPRADOR2', 'ALMOXARIFE', 'POSTGRES']) AS u (usuario);
