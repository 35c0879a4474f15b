-- Demo company: registers that every purchase process of the demo stands on.
-- Database users of the demo: COMPRADOR and COMPRADOR2 (buyers), ALMOXARIFE (warehouse).
DO $$
DECLARE
  u text;
BEGIN
  FOREACH u IN ARRAY ARRAY['comprador', 'comprador2', 'almoxarife'] LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = u) THEN
      BEGIN
        EXECUTE format('CREATE ROLE %I LOGIN IN ROLE kolmo_user', u);
      EXCEPTION WHEN unique_violation OR duplicate_object THEN
        NULL;  -- roles belong to the server: another database's load made it meanwhile
      END;
    END IF;
  END LOOP;
END $$;

INSERT INTO kolmo.config_kolmo (ativa_log_auditoria, codigo_pais_empresa, moeda_nacional, moeda_estrangeira1)
VALUES (0, 1058, 1, 2);

INSERT INTO kolmo_fin.cidade (codigo_cidade, nome, uf) VALUES
  (1, 'CAMPINAS', 'SP'), (2, 'JUNDIAI', 'SP'), (3, 'SAO PAULO', 'SP'), (4, 'CURITIBA', 'PR'),
  (5, 'BELO HORIZONTE', 'MG'), (6, 'PORTO ALEGRE', 'RS'), (7, 'JOINVILLE', 'SC'), (8, 'RIBEIRAO PRETO', 'SP');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, endereco, numero, bairro, cep,
                               codigo_cidade, cidade, uf, fone, fax, cgc, inscricao_estadual,
                               e_mail_comprador, smtp, porta, e_mail)
VALUES (1, 'KOLMO ALIMENTOS LTDA', 'KOLMO ALIMENTOS', 'AV. DAS INDUSTRIAS', '1500', 'DISTRITO INDUSTRIAL', '13054-000',
        1, 'CAMPINAS', 'SP', '(19) 3255-1000', '(19) 3255-1001', '12.345.678/0001-95', '244.123.456.110',
        'compras@kolmo-alimentos.example', 'smtp.kolmo-alimentos.example', 587, 'compras@kolmo-alimentos.example'),
       (2, 'KOLMO DISTRIBUIDORA S.A.', 'KOLMO DISTRIBUIDORA', 'RUA DAS PALMEIRAS', '220', 'VILA ARENS', '13202-480',
        2, 'JUNDIAI', 'SP', '(11) 4521-3300', NULL, '12.345.678/0002-76', '407.555.321.118',
        'compras.jundiai@kolmo-alimentos.example', 'smtp.kolmo-alimentos.example', 587, 'compras.jundiai@kolmo-alimentos.example');
INSERT INTO kolmo_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 2);

INSERT INTO kolmo_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
-- The dollar's value on every day from about a year ago to two months ahead.
INSERT INTO kolmo_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, date_trunc('day', kolmo.sysdate()) + n * interval '1 day', round((5.05 + 0.20 * sin(n / 9.0))::numeric, 4)
  FROM generate_series(-400, 60) n;

INSERT INTO kolmo_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
  ('UN', 'UNIDADE'), ('CX', 'CAIXA'), ('KG', 'QUILOGRAMA'), ('L', 'LITRO'), ('SC', 'SACO'), ('PC', 'PECA'),
  ('RL', 'ROLO'), ('M', 'METRO'), ('FD', 'FARDO'), ('PCT', 'PACOTE'), ('TB', 'TAMBOR'), ('PR', 'PAR');

INSERT INTO kolmo_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES
  (1, 'PRODUCAO'), (2, 'MANUTENCAO'), (3, 'ADMINISTRATIVO'), (4, 'LOGISTICA');
INSERT INTO kolmo_ger.empenho (codigo_empenho, descricao, tipo_empenho_financeiro) VALUES
  (3101, 'MATERIA-PRIMA', 1), (3102, 'EMBALAGENS', 1), (3201, 'MANUTENCAO DE MAQUINAS', 1),
  (3301, 'MATERIAL DE ESCRITORIO', 1), (3302, 'LIMPEZA, HIGIENE E EPI', 1);

INSERT INTO kolmo_mat.familia (codigo_familia, nome) VALUES
  (1, 'MATERIA-PRIMA'), (2, 'EMBALAGENS'), (3, 'MANUTENCAO'), (4, 'ESCRITORIO'), (5, 'LIMPEZA E HIGIENE');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho) VALUES
  (1, 1, 'INGREDIENTES SECOS', 3101), (1, 2, 'OLEOS E GORDURAS', 3101), (1, 3, 'ADITIVOS', 3101),
  (2, 1, 'EMBALAGENS PRIMARIAS', 3102), (2, 2, 'CAIXAS E ETIQUETAS', 3102), (2, 3, 'FILMES E FITAS', 3102),
  (3, 1, 'ROLAMENTOS E CORREIAS', 3201), (3, 2, 'LUBRIFICANTES', 3201), (3, 3, 'MATERIAL ELETRICO', 3201),
  (4, 1, 'PAPELARIA', 3301), (4, 2, 'INFORMATICA', 3301),
  (5, 1, 'PRODUTOS DE LIMPEZA', 3302), (5, 2, 'EQUIPAMENTOS DE PROTECAO', 3302);

INSERT INTO kolmo_mat.brc_tipo_material (id_tipo_material_brc, descricao) VALUES
  (1, 'INGREDIENTE ALIMENTICIO'), (2, 'EMBALAGEM EM CONTATO COM ALIMENTO');

-- Materials with their list price (demo only: used to make up the suppliers' quotations).
CREATE TEMP TABLE demo_material (codigo_material numeric, nome varchar, unidade varchar, familia numeric,
                                 grupo numeric, brc numeric, preco numeric, ipi numeric, icms numeric);
INSERT INTO demo_material VALUES
  (1001, 'FARINHA DE TRIGO TIPO 1', 'KG', 1, 1, 1, 3.20, 0, 7),
  (1002, 'ACUCAR CRISTAL', 'KG', 1, 1, 1, 4.30, 0, 7),
  (1003, 'SAL REFINADO IODADO', 'KG', 1, 1, 1, 1.90, 0, 7),
  (1004, 'FERMENTO BIOLOGICO SECO', 'KG', 1, 1, 1, 38.50, 0, 12),
  (1005, 'AMIDO DE MILHO', 'KG', 1, 1, 1, 6.80, 0, 12),
  (1006, 'CACAU EM PO 100%', 'KG', 1, 1, 1, 52.00, 0, 12),
  (1007, 'OLEO DE SOJA REFINADO', 'L', 1, 2, 1, 8.90, 0, 12),
  (1008, 'GORDURA VEGETAL HIDROGENADA', 'KG', 1, 2, 1, 14.60, 0, 12),
  (1009, 'LECITINA DE SOJA', 'KG', 1, 3, 1, 27.40, 5, 18),
  (1010, 'ACIDO CITRICO ANIDRO', 'KG', 1, 3, 1, 16.90, 5, 18),
  (1011, 'CORANTE CARAMELO IV', 'L', 1, 3, 1, 21.30, 5, 18),
  (1101, 'FILME BOPP METALIZADO 20 MICRAS', 'KG', 2, 1, 2, 24.80, 10, 18),
  (1102, 'POTE PP 500 ML COM TAMPA', 'UN', 2, 1, 2, 0.95, 10, 18),
  (1103, 'SACO PLASTICO PEBD 30X40', 'UN', 2, 1, 2, 0.12, 10, 18),
  (1201, 'CAIXA PAPELAO ONDULADO 40X30X20', 'UN', 2, 2, NULL, 3.40, 5, 18),
  (1202, 'CAIXA PAPELAO ONDULADO 60X40X40', 'UN', 2, 2, NULL, 6.10, 5, 18),
  (1203, 'ETIQUETA ADESIVA 100X50 MM', 'RL', 2, 2, NULL, 45.00, 5, 18),
  (1301, 'FITA ADESIVA TRANSPARENTE 48MM X 100M', 'RL', 2, 3, NULL, 7.20, 5, 18),
  (1302, 'FILME STRETCH 500 MM', 'RL', 2, 3, NULL, 68.00, 5, 18),
  (2001, 'ROLAMENTO 6205-2RS', 'PC', 3, 1, NULL, 34.00, 5, 18),
  (2002, 'ROLAMENTO 6308-ZZ', 'PC', 3, 1, NULL, 96.00, 5, 18),
  (2003, 'CORREIA EM V A-42', 'PC', 3, 1, NULL, 28.50, 5, 18),
  (2101, 'GRAXA DE LITIO EP2', 'KG', 3, 2, NULL, 31.00, 5, 18),
  (2102, 'OLEO HIDRAULICO ISO 68', 'L', 3, 2, NULL, 17.80, 5, 18),
  (2201, 'DISJUNTOR TRIPOLAR 32A', 'PC', 3, 3, NULL, 89.00, 10, 18),
  (2202, 'CABO FLEXIVEL 2,5 MM2', 'M', 3, 3, NULL, 2.60, 10, 18),
  (2203, 'LAMPADA LED TUBULAR 18W', 'PC', 3, 3, NULL, 14.90, 10, 18),
  (3001, 'PAPEL SULFITE A4 75G', 'PCT', 4, 1, NULL, 27.90, 0, 18),
  (3002, 'CANETA ESFEROGRAFICA AZUL', 'UN', 4, 1, NULL, 1.40, 0, 18),
  (3003, 'TONER PARA IMPRESSORA LASER', 'UN', 4, 1, NULL, 289.00, 0, 18),
  (3101, 'MOUSE OPTICO USB', 'UN', 4, 2, NULL, 32.00, 15, 18),
  (3102, 'TECLADO ABNT2 USB', 'UN', 4, 2, NULL, 58.00, 15, 18),
  (3103, 'MONITOR LED 24 POLEGADAS', 'UN', 4, 2, NULL, 849.00, 15, 18),
  (4001, 'DETERGENTE NEUTRO 5 L', 'UN', 5, 1, NULL, 19.90, 0, 18),
  (4002, 'ALCOOL 70% 1 L', 'UN', 5, 1, NULL, 8.50, 0, 18),
  (4003, 'DESINFETANTE CLORADO 5 L', 'UN', 5, 1, NULL, 22.40, 0, 18),
  (4101, 'LUVA NITRILICA DESCARTAVEL', 'UN', 5, 2, NULL, 0.38, 0, 18),
  (4102, 'TOUCA DESCARTAVEL SANFONADA', 'UN', 5, 2, NULL, 0.09, 0, 18),
  (4103, 'BOTA DE SEGURANCA PVC', 'PR', 5, 2, NULL, 64.00, 0, 18);

INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
                                id_tipo_material_brc, data_visto)
SELECT codigo_material, nome, unidade, familia, grupo, brc, date_trunc('day', kolmo.sysdate()) - interval '1 year'
  FROM demo_material;
-- Every material is requested in its own unit; some are also bought in larger packs.
INSERT INTO kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao, unidade_default)
SELECT codigo_material, unidade, 1, 1 FROM demo_material;
INSERT INTO kolmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator_conversao) VALUES
  (1001, 'SC', 25), (1002, 'SC', 50), (1003, 'FD', 30), (1007, 'CX', 20), (1008, 'CX', 24), (1102, 'CX', 100),
  (1103, 'PCT', 100), (1201, 'FD', 25), (1301, 'CX', 36), (2102, 'TB', 200), (2202, 'RL', 100),
  (2203, 'CX', 25), (3001, 'CX', 10), (3002, 'CX', 50), (4002, 'CX', 12), (4101, 'CX', 100), (4102, 'PCT', 100);
INSERT INTO kolmo_mat.identificacao (codigo_material, data_inicial, confirma, compra)
SELECT codigo_material, date_trunc('day', kolmo.sysdate()) - interval '1 year', 1, 1 FROM demo_material;

-- People: employees (buyers and requesters) and suppliers are entities.
INSERT INTO kolmo_ven.tipo_entidade (codigo_tipo_entidade, descricao) VALUES
  (1, 'CLIENTE'), (2, 'REPRESENTANTE'), (3, 'FORNECEDOR'), (4, 'TRANSPORTADORA'), (7, 'FUNCIONARIO');
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome, fone, e_mail) VALUES
  (1, 1, 'MARINA SOUZA', '(19) 3255-1010', 'marina.souza@kolmo-alimentos.example'),
  (2, 2, 'RAFAEL LIMA', '(19) 3255-1011', 'rafael.lima@kolmo-alimentos.example'),
  (3, 3, 'ADMINISTRADOR DO SISTEMA', '(19) 3255-1000', 'ti@kolmo-alimentos.example'),
  (4, 4, 'CARLOS PEREIRA', '(19) 3255-1020', 'carlos.pereira@kolmo-alimentos.example'),
  (5, 5, 'JULIANA ALVES', '(19) 3255-1030', 'juliana.alves@kolmo-alimentos.example'),
  (6, 6, 'ROBERTO DIAS', '(19) 3255-1040', 'roberto.dias@kolmo-alimentos.example');
INSERT INTO kolmo_ven.relacionamento_entidade (id_entidade, codigo_tipo_entidade) SELECT n, 7 FROM generate_series(1, 6) n;
INSERT INTO kolmo_ven.entidade_email (id_entidade, tipo_mail, email)
SELECT id_entidade, 'CP', e_mail FROM kolmo_ven.entidade WHERE id_entidade <= 3;
INSERT INTO kolmo_rh.funcionario (codigo_funcionario, nome, username, id_entidade, codigo_objeto_custo,
                                  permite_prorrogar_entr_venc, alterar_empenho_solicit_compra) VALUES
  (1, 'MARINA SOUZA', 'COMPRADOR', 1, 3, 1, 1),
  (2, 'RAFAEL LIMA', 'COMPRADOR2', 2, 3, 0, 0),
  (3, 'ADMINISTRADOR DO SISTEMA', 'POSTGRES', 3, 3, 1, 1),
  (4, 'CARLOS PEREIRA', 'ALMOXARIFE', 4, 4, 0, 0),
  (5, 'JULIANA ALVES', NULL, 5, 1, 0, 0),
  (6, 'ROBERTO DIAS', NULL, 6, 2, 0, 0);

CREATE TEMP TABLE demo_fornecedor (codigo_fornecedor numeric, razao_social varchar, nome_fantasia varchar,
                                   cidade numeric, vendedor varchar, dominio varchar);
INSERT INTO demo_fornecedor VALUES
  (1, 'MOINHO PAULISTA DE TRIGO LTDA', 'MOINHO PAULISTA', 3, 'ANDRE MOREIRA', 'moinhopaulista'),
  (2, 'ACUCAREIRA VALE DO TIETE S.A.', 'ACUCAR VALE DO TIETE', 8, 'PATRICIA GOMES', 'valedotiete'),
  (3, 'REFINARIA DE OLEOS BANDEIRANTES LTDA', 'OLEOS BANDEIRANTES', 3, 'MARCOS VIEIRA', 'oleosbandeirantes'),
  (4, 'QUIMICA FINA ADITIVOS LTDA', 'QUIMICA FINA', 1, 'LUCIANA ROCHA', 'quimicafina'),
  (5, 'DISTRIBUIDORA DE ALIMENTOS CAMPINEIRA LTDA', 'CAMPINEIRA ALIMENTOS', 1, 'EDUARDO NUNES', 'campineira'),
  (6, 'PLASTIFLEX EMBALAGENS LTDA', 'PLASTIFLEX', 7, 'SIMONE CARDOSO', 'plastiflex'),
  (7, 'PAPELAO ONDULADO JUNDIAI LTDA', 'ONDULADO JUNDIAI', 2, 'FERNANDO COSTA', 'onduladojundiai'),
  (8, 'EMBALAGENS SUL BRASIL LTDA', 'SUL BRASIL EMBALAGENS', 6, 'TATIANE RIBEIRO', 'sulbrasil'),
  (9, 'ROLAMENTOS E TRANSMISSOES PAULISTA LTDA', 'ROLAMENTOS PAULISTA', 3, 'JOSE CARLOS MELO', 'rolpaulista'),
  (10, 'LUBRIFICANTES INDUSTRIAIS LUBRITEC LTDA', 'LUBRITEC', 1, 'RENATA BARBOSA', 'lubritec'),
  (11, 'ELETRICA COMERCIAL VOLTAGEM LTDA', 'VOLTAGEM', 1, 'GUSTAVO PINTO', 'voltagem'),
  (12, 'PAPELARIA CENTRAL ESCRITORIO LTDA', 'PAPELARIA CENTRAL', 1, 'ALINE CASTRO', 'papelariacentral'),
  (13, 'INFOTECH SUPRIMENTOS DE INFORMATICA LTDA', 'INFOTECH', 3, 'DIEGO FERREIRA', 'infotech'),
  (14, 'HIGIENE TOTAL PRODUTOS DE LIMPEZA LTDA', 'HIGIENE TOTAL', 2, 'CAMILA TEIXEIRA', 'higienetotal'),
  (15, 'SEGURANCA MAXIMA EPIS LTDA', 'SEGURANCA MAXIMA', 5, 'PAULO HENRIQUE SILVA', 'segmaxima'),
  (16, 'CEREAIS DO PARANA LTDA', 'CEREAIS PARANA', 4, 'BRUNO ARAUJO', 'cereaisparana'),
  (17, 'FITAS E ADESIVOS ADERE LTDA', 'ADERE', 3, 'MARIANA LOPES', 'adere'),
  (18, 'ATACADAO INDUSTRIAL MULTI LTDA', 'MULTI INDUSTRIAL', 3, 'RODRIGO MENDES', 'multiindustrial'),
  (19, 'MINEIRA ROLAMENTOS LTDA', 'MINEIRA ROLAMENTOS', 5, 'VANESSA FREITAS', 'mineirarolamentos'),
  (20, 'GAUCHA EMBALAGENS PLASTICAS LTDA', 'GAUCHA EMBALAGENS', 6, 'LEANDRO MACHADO', 'gauchaembalagens'),
  (21, 'CACAU SUL DA BAHIA LTDA', 'CACAU SUL', 3, 'BEATRIZ CAMPOS', 'cacausul'),
  (22, 'COMERCIAL ELETRICA LUZ FORTE LTDA', 'LUZ FORTE', 8, 'THIAGO MARTINS', 'luzforte'),
  (23, 'ESCRITORIO EXPRESS LTDA', 'ESCRITORIO EXPRESS', 3, 'CLAUDIA REIS', 'escritorioexpress'),
  (24, 'LIMPAMAX SANEANTES LTDA', 'LIMPAMAX', 2, 'FABIO CORREIA', 'limpamax'),
  (25, 'PROTEGE EQUIPAMENTOS DE SEGURANCA LTDA', 'PROTEGE EPI', 4, 'SANDRA MONTEIRO', 'protegeepi'),
  (26, 'OLEOS VEGETAIS CERRADO LTDA', 'OLEOS CERRADO', 5, 'HUGO NASCIMENTO', 'oleoscerrado'),
  (27, 'JOINVILLE PLASTICOS TECNICOS LTDA', 'JOINVILLE PLASTICOS', 7, 'LARISSA DUARTE', 'joinvilleplasticos'),
  (28, 'TRANSMISSAO MECANICA CURITIBA LTDA', 'TRANSMEC', 4, 'OSCAR RAMOS', 'transmec'),
  (29, 'PAPEIS E EMBALAGENS RIBEIRAO LTDA', 'PAPEIS RIBEIRAO', 8, 'DENISE FARIAS', 'papeisribeirao'),
  (30, 'GLOBAL SUPPLY IMPORTADORA LTDA', 'GLOBAL SUPPLY', 3, 'KEVIN YAMAMOTO', 'globalsupply');

INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cgc, fone, e_mail, ativa)
SELECT 100 + f.codigo_fornecedor, 100 + f.codigo_fornecedor, f.razao_social, f.nome_fantasia,
       kolmo.formata_cnpj(lpad((10234567 + f.codigo_fornecedor * 731)::text, 8, '0') || '0001'
                          || lpad(((f.codigo_fornecedor * 37) % 100)::text, 2, '0')),
       '(11) 4000-' || lpad((1000 + f.codigo_fornecedor)::text, 4, '0'),
       'vendas@' || f.dominio || '.example',
       CASE WHEN f.codigo_fornecedor = 29 THEN 0 ELSE 1 END   -- an entity deactivated in the register
  FROM demo_fornecedor f;
ALTER SEQUENCE kolmo_ven.sq_entidade RESTART WITH 1000;
INSERT INTO kolmo_ven.relacionamento_entidade (id_entidade, codigo_tipo_entidade)
SELECT 100 + codigo_fornecedor, 3 FROM demo_fornecedor;
INSERT INTO kolmo_ven.entidade_email (id_entidade, tipo_mail, email)
SELECT 100 + codigo_fornecedor, t.tipo, t.caixa || '@' || dominio || '.example'
  FROM demo_fornecedor, (VALUES ('CP', 'vendas'), ('CP', 'cotacoes'), ('FI', 'financeiro')) AS t (tipo, caixa);

INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco,
                                  numero, bairro, cidade, uf, cep, fone, fax, e_mail, nome_vendedor, id_entidade, situacao)
SELECT f.codigo_fornecedor, f.razao_social, f.nome_fantasia, e.cgc,
       lpad((110000000 + f.codigo_fornecedor * 4099)::text, 12, '0'),
       'RUA ' || split_part(f.nome_fantasia, ' ', 1) || ' DO COMERCIO', (100 + f.codigo_fornecedor * 7)::text,
       'CENTRO', c.nome, c.uf, lpad((13000 + f.codigo_fornecedor * 17)::text, 5, '0') || '-000',
       e.fone, NULL, e.e_mail, f.vendedor, e.id_entidade,
       CASE WHEN f.codigo_fornecedor = 28 THEN 'B' ELSE 'A' END   -- a blocked supplier
  FROM demo_fornecedor f
  JOIN kolmo_ven.entidade e ON e.id_entidade = 100 + f.codigo_fornecedor
  JOIN kolmo_fin.cidade c ON c.codigo_cidade = f.cidade;

-- Who sells what: per family and group, and a few per material with the supplier's own name.
INSERT INTO kolmo_mat.grupo_fornecedor (codigo_familia, codigo_grupo, codigo_fornecedor) VALUES
  (1, 1, 1), (1, 1, 5), (1, 1, 16), (1, 1, 21), (1, 1, 2), (1, 2, 3), (1, 2, 26), (1, 2, 5), (1, 3, 4), (1, 3, 5),
  (2, 1, 6), (2, 1, 20), (2, 1, 27), (2, 1, 8), (2, 2, 7), (2, 2, 29), (2, 2, 8), (2, 3, 17), (2, 3, 6), (2, 3, 18),
  (3, 1, 9), (3, 1, 19), (3, 1, 28), (3, 1, 30), (3, 2, 10), (3, 2, 18), (3, 3, 11), (3, 3, 22), (3, 3, 18),
  (4, 1, 12), (4, 1, 23), (4, 2, 13), (4, 2, 23), (4, 2, 30), (5, 1, 14), (5, 1, 24), (5, 1, 18), (5, 2, 15), (5, 2, 25), (5, 2, 14);
INSERT INTO kolmo_mat.material_fornecedor (codigo_material, codigo_fornecedor, nome_material_fornecedor) VALUES
  (1001, 1, 'FARINHA DE TRIGO ESPECIAL TIPO 1 - SACO 25 KG'), (1002, 2, 'ACUCAR CRISTAL TIPO EXPORTACAO'),
  (1006, 21, 'CACAU EM PO ALCALINO 22/24'), (2001, 9, 'ROLAMENTO RIGIDO DE ESFERAS 6205 2RS'),
  (2001, 30, 'DEEP GROOVE BALL BEARING 6205-2RS'), (2002, 30, 'DEEP GROOVE BALL BEARING 6308-ZZ'),
  (1102, 6, 'POTE INJETADO PP 500 ML TAMPA LACRE');

INSERT INTO kolmo_mat.local_entrega (sequencial_local_entrega, descricao_local, endereco, bairro, cep, codigo_cidade,
                                     cgc, inscricao_estadual, local_default) VALUES
  (1, 'ALMOXARIFADO CENTRAL - CAMPINAS', 'AV. DAS INDUSTRIAS, 1500 - DOCA 3', 'DISTRITO INDUSTRIAL', '13054-000', 1,
   '12.345.678/0001-95', '244.123.456.110', 1),
  (2, 'FABRICA JUNDIAI - RECEBIMENTO', 'RUA DAS PALMEIRAS, 220', 'VILA ARENS', '13202-480', 2,
   '12.345.678/0002-76', '407.555.321.118', 0),
  (3, 'CENTRO DE DISTRIBUICAO SAO PAULO', 'AV. MARGINAL, 8000 - GALPAO 4', 'VILA LEOPOLDINA', '05311-000', 3,
   '12.345.678/0001-95', '244.123.456.110', 0);

INSERT INTO kolmo_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias, data) VALUES
  (1, 'A VISTA', 0, '0'), (2, '28 DIAS', 28, '0'), (3, '30 DIAS', 30, '0'), (4, '45 DIAS', 45, '0'),
  (5, '60 DIAS', 60, '0'), (6, '90 DIAS', 90, '0'), (7, 'DATA FIXA', 0, '1');
INSERT INTO kolmo_mat.condicao_pagamento_compra (id_condicao_pagamento_compra, descricao, desconto, codigo_fornecedor) VALUES
  (1, 'A VISTA', 3, NULL), (2, '28 DIAS', 0, NULL), (3, '30 DIAS', 0, NULL), (4, '30/60 DIAS', 0, NULL),
  (5, '30/60/90 DIAS', 0, NULL), (6, '45 DIAS', 0, NULL), (7, 'ANTECIPADO COM 5% DE DESCONTO', 5, 1);
INSERT INTO kolmo_mat.condicao_pagamento_compra_item (id_condicao_pagamento_compra, codigo_forma_pagamento, percentual_pagamento) VALUES
  (1, 1, 100), (2, 2, 100), (3, 3, 100), (4, 3, 50), (4, 5, 50), (5, 3, 33.33), (5, 5, 33.33), (5, 6, 33.34),
  (6, 4, 100), (7, 1, 100);
ALTER SEQUENCE kolmo_mat.sq_condicao_pagamento_compra RESTART WITH 8;

-- A sugar contract in force and an expired one for bearings.
INSERT INTO kolmo_mat.contrato_fornecedor (id_contrato_fornecedor, codigo_fornecedor, codigo_empresa, data_validade,
                                           tipo_frete, prazo_entrega, id_condicao_pagamento_compra, sequencial_local_entrega) VALUES
  (1, 2, 1, date_trunc('day', kolmo.sysdate()) + interval '180 days', 'C', 7, 4, 1),
  (2, 9, 1, date_trunc('day', kolmo.sysdate()) - interval '10 days', 'F', 10, 3, 1);
INSERT INTO kolmo_mat.contrato_fornecedor_item (id_contrato_fornecedor, codigo_material, valor_unitario, valor_imposto) VALUES
  (1, 1002, 4.15, 0), (2, 2001, 31.00, 5);
ALTER SEQUENCE kolmo_mat.sq_contrato_fornecedor RESTART WITH 3;

-- Food-safety homologations: ingredient and packaging suppliers; one has lapsed.
INSERT INTO kolmo_mat.brc_homolog_fornecedor (id_homolog_fornecedor, codigo_fornecedor, data_inicial, data_final)
SELECT codigo_fornecedor, codigo_fornecedor, date_trunc('day', kolmo.sysdate()) - interval '200 days',
       date_trunc('day', kolmo.sysdate()) + CASE WHEN codigo_fornecedor = 8 THEN interval '-15 days' ELSE interval '165 days' END
  FROM unnest(ARRAY[1, 2, 3, 4, 5, 16, 21, 26, 6, 20, 27, 8]) AS codigo_fornecedor;
INSERT INTO kolmo_mat.brc_homolog_fornec_material (id_homolog_fornec_material, id_homolog_fornecedor, id_tipo_material_brc)
SELECT row_number() OVER (), h, t
  FROM (SELECT h, 1 AS t FROM unnest(ARRAY[1, 2, 3, 4, 5, 16, 21, 26]) h
        UNION ALL SELECT h, 2 FROM unnest(ARRAY[6, 20, 27, 8]) h) x;

-- Warehouses and stock.
INSERT INTO kolmo_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, codigo_objeto_custo) VALUES
  (1, 1, 'ALMOXARIFADO CENTRAL', 4), (2, 1, 'ALMOXARIFADO DA MANUTENCAO', 2), (3, 2, 'DEPOSITO JUNDIAI', 4);
INSERT INTO kolmo_mat.estoque (codigo_material, codigo_almoxarifado, codigo_unidade_medida, quantidade)
SELECT m.codigo_material, a.codigo_almoxarifado, m.unidade, ((m.codigo_material * 7) % 90) + 10
  FROM demo_material m
  JOIN kolmo_mat.almoxarifado a ON (m.familia = 3) = (a.codigo_almoxarifado = 2);

-- E-mail: notification processes and their texts.
INSERT INTO kolmo.processo_notificacao (id_processo_notificacao, descricao, remetente_default) VALUES
  (1, 'FINANCEIRO', 'financeiro@kolmo-alimentos.example'),
  (2, 'COMPRAS - COTACOES E ORDENS DE COMPRA', 'compras@kolmo-alimentos.example');
INSERT INTO kolmo.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) VALUES
  (1, 2, 'CONVITE PARA COTACAO', 'Solicitação de cotação - Processo <NUMERO_PROCESSO>',
   E'Prezado(a) <NOME_VENDEDOR>,\n\nA <RAZAO_SOCIAL_EMPRESA> convida a <RAZAO_SOCIAL_FORNECEDOR> a cotar os materiais ' ||
   E'do processo de compra <NUMERO_PROCESSO>, conforme o arquivo anexo (<LISTA_ANEXO>).\n\n' ||
   E'Atenciosamente,\n<NOME_COMPRADOR>\n<E_MAIL_COMPRADOR>\n<ENDERECO_EMPRESA> - <FONE_EMPRESA>'),
  (2, 2, 'CONVITE PORTAL DE COTACOES', 'Cotação on-line - Processo <NUMERO_PROCESSO>',
   E'Prezado(a) <NOME_VENDEDOR>,\n\nInforme seus preços para o processo de compra <NUMERO_PROCESSO> em:\n' ||
   E'<LINK_COTACAO>\n\nAtenciosamente,\n<NOME_COMPRADOR>\n<RAZAO_SOCIAL_EMPRESA>'),
  (3, 2, 'ENVIO DE ORDEM DE COMPRA', 'Ordem de compra <NUMERO_ORDEM_COMPRA> - <RAZAO_SOCIAL_EMPRESA>',
   E'Prezado(a) <NOME_VENDEDOR>,\n\nSegue a ordem de compra <NUMERO_ORDEM_COMPRA> (processo <NUMERO_PROCESSO>).\n' ||
   E'Anexos: <LISTA_ANEXO>\n\nAtenciosamente,\n<NOME_COMPRADOR>\n<E_MAIL_COMPRADOR>');
ALTER SEQUENCE kolmo.sq_auto_texto RESTART WITH 4;

INSERT INTO kolmo_mat.parametro_materiais (id_parametro_materiais, codigo_empresa, permite_varios_vencedores,
       utiliza_processo_web, url_processo_web, url_criptografia_cotacao, link_cotacao_web,
       tipo_tolerancia_prazo_pagto, valor_tolerancia_prazo_pagto, metodo_calc_prazo_entrega_oc, utiliza_normativa_brc,
       id_auto_texto_cotacao, id_auto_texto_ordem_compra, id_auto_texto_processo_web, tamanho_maximo_anexo,
       imprime_prazo_pgto_oc) VALUES
  (1, 1, 0, 0, NULL, NULL, 'http://127.0.0.1:8090/cotacao',
   'D', 5, 'E', 1, 1, 3, 2, 5, 'D'),
  (2, 2, 1, 1, 'https://fornecedores.kolmo-alimentos.example/cotacao/', 'https://fornecedores.kolmo-alimentos.example/token?id=',
   'http://127.0.0.1:8090/cotacao', 'P', 10, 'A', 0, 1, 3, 2, 5, 'N');
ALTER SEQUENCE kolmo_mat.sq_parametro_materiais RESTART WITH 3;
INSERT INTO kolmo_mat.parametro_cotacao_participante (id_parametro_materiais, valor_inicial, valor_final, quantidade_participante) VALUES
  (1, 0, 5000, 1), (1, 5000.01, 50000, 2), (1, 50000.01, 999999999, 3);

-- Supplier credits from returned goods, with an open payable title to set them against.
INSERT INTO kolmo_fin.tipo_baixa (codigo_tipo_baixa, descricao) VALUES (1, 'COMPENSACAO DE CREDITO'), (2, 'PAGAMENTO BANCARIO');
INSERT INTO kolmo_fin.especie (codigo_especie, descricao) VALUES ('DM', 'DUPLICATA MERCANTIL'), ('NF', 'NOTA FISCAL');
INSERT INTO kolmo_mat.nota_saida (sequencial_nota_saida, codigo_empresa, numero_nota_saida, codigo_indice, data_emissao) VALUES
  (1, 1, 55120, 1, date_trunc('day', kolmo.sysdate()) - interval '20 days'),
  (2, 1, 55187, 1, date_trunc('day', kolmo.sysdate()) - interval '6 days');
INSERT INTO kolmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida, codigo_fornecedor, data) VALUES
  (1, 1, 6, date_trunc('day', kolmo.sysdate()) - interval '20 days'),
  (2, 2, 11, date_trunc('day', kolmo.sysdate()) - interval '6 days');
ALTER SEQUENCE kolmo_mat.sq_nota_saida RESTART WITH 3;
ALTER SEQUENCE kolmo_mat.sq_nota_devolucao RESTART WITH 3;
INSERT INTO kolmo_fin.credito_pagar (codigo_fornecedor, codigo_tipo_baixa, id_nota_devolucao, data, valor) VALUES
  (6, 1, 1, date_trunc('day', kolmo.sysdate()) - interval '20 days', 1240.50),
  (11, 1, 2, date_trunc('day', kolmo.sysdate()) - interval '6 days', 356.00);
INSERT INTO kolmo_fin.titulo_pagar (codigo_empresa, codigo_empresa_local, codigo_fornecedor, codigo_especie, numero_titulo,
                                    valor, data_emissao, data_vencimento, data_vencimento_original)
SELECT 1, 1, f, 'DM', 'DM-' || (7000 + f), 2500 + f * 10, date_trunc('day', kolmo.sysdate()) - interval '15 days',
       date_trunc('day', kolmo.sysdate()) + interval '15 days', date_trunc('day', kolmo.sysdate()) + interval '15 days'
  FROM unnest(ARRAY[6, 11]) f;

-- Last purchases: incoming invoices of the past months.
INSERT INTO kolmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, data_emissao, data_entrada)
SELECT n, 1, f, 40000 + n, date_trunc('day', kolmo.sysdate()) - (n * 9 + 40) * interval '1 day',
       date_trunc('day', kolmo.sysdate()) - (n * 9 + 38) * interval '1 day'
  FROM unnest(ARRAY[1, 2, 3, 9, 10, 11, 13, 17, 6, 7]) WITH ORDINALITY AS x (f, n);
ALTER SEQUENCE kolmo_mat.sq_nota_entrada RESTART WITH 101;
INSERT INTO kolmo_mat.item_entrada (sequencial_nota_entrada, codigo_material, codigo_unidade_medida, quantidade,
                                    quantidade_conversao, valor_unitario, valor_total)
SELECT n.sequencial_nota_entrada, m.codigo_material, m.unidade, q, q, round(m.preco * 0.97, 4), round(q * m.preco * 0.97, 2)
  FROM kolmo_mat.nota_entrada n
  JOIN kolmo_mat.grupo_fornecedor g ON g.codigo_fornecedor = n.codigo_fornecedor
  JOIN demo_material m ON m.familia = g.codigo_familia AND m.grupo = g.codigo_grupo,
       LATERAL (SELECT 50 + (m.codigo_material % 7) * 10 AS q) qt;
