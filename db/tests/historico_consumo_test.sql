-- The requests as the consumption and purchase history sheet reads them.
BEGIN;
SELECT plan(1);

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA UM');
INSERT INTO kolmo_mat.unidade_medida VALUES ('KG', 'QUILOGRAMA'), ('SC', 'SACO');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA-PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 2, 'SECOS');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo,
                                icms_entrada, ipi_entrada, icms_saida, ipi_saida)
VALUES (10, 'FARINHA DE TRIGO', 'KG', 1, 2, 7, 0, 12, 5), (20, 'SAL', 'KG', NULL, NULL, 0, 0, 0, 0);
INSERT INTO kolmo_rh.funcionario (codigo_funcionario, nome) VALUES (5, 'JULIANA ALVES');
INSERT INTO kolmo_mat.solicitacao_compra (ano_solicitacao, numero_solicitacao, codigo_empresa, data, codigo_material,
                                          quantidade, codigo_unidade_medida, previsao_entrega, codigo_funcionario, observacao)
VALUES (2007, 32657, 1, '2007-05-02 09:00', 10, 4, 'SC', '2007-05-20', 5, 'Lote de maio'),
       (2007, 5, 1, '2007-01-03 09:00', 20, 12.5, 'KG', NULL, NULL, NULL);

SELECT results_eq(
  $$SELECT codigo_empresa, ano_solicitacao, numero_solicitacao, sequencial_solicitacao, data, previsao_entrega,
           quantidade, codigo_unidade_medida::text, solicitante::text, codigo_material, material::text, familia::text,
           grupo::text, icms_entrada, ipi_entrada, icms_saida, ipi_saida, observacao::text
      FROM kolmo_mat.v_historico_consumo_compra ORDER BY sequencial_solicitacao$$,
  $$VALUES (1::numeric, 2007::numeric, 5::numeric, 20075::numeric, '2007-01-03 09:00'::timestamp, NULL::timestamp,
            12.5::numeric, 'KG', NULL, 20::numeric, 'SAL', NULL, NULL, 0::numeric, 0::numeric, 0::numeric, 0::numeric, NULL),
           (1, 2007, 32657, 200732657, '2007-05-02 09:00', '2007-05-20', 4, 'SC', 'JULIANA ALVES', 10, 'FARINHA DE TRIGO',
            'MATERIA-PRIMA', 'SECOS', 7, 0, 12, 5, 'Lote de maio')$$,
  'one row per request with its requester, names and taxes; a request without requester or family still shows');
SELECT * FROM finish();
ROLLBACK;
