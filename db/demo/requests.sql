-- Purchase requests waiting to be pulled into a process (approved), awaiting approval or refused.
CREATE FUNCTION pg_temp.demo_quantidade(p_preco numeric, p_codigo_material numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE
AS $$
  SELECT CASE WHEN p_preco >= 100 THEN 2 + p_codigo_material % 5
              WHEN p_preco >= 10 THEN 20 + (p_codigo_material % 6) * 5
              ELSE 100 + (p_codigo_material % 9) * 50 END
$$;

-- One request of a material: requested p_dias ago by an employee, for the material's warehouse.
CREATE FUNCTION pg_temp.demo_solicitacao(p_empresa numeric, p_codigo_material numeric, p_dias integer,
                                         p_funcionario numeric, p_aprovado varchar, p_observacao varchar DEFAULT NULL,
                                         p_prioridade numeric DEFAULT 0)
RETURNS void
LANGUAGE sql
AS $$
  INSERT INTO kolmo_mat.solicitacao_compra
         (ano_solicitacao, numero_solicitacao, codigo_empresa, tipo, data, codigo_material, quantidade,
          codigo_unidade_medida, observacao, previsao_entrega, prioridade, codigo_almoxarifado, codigo_funcionario,
          codigo_usuario, codigo_objeto_custo_orcamento, codigo_objeto_custo, codigo_empenho, aprovado,
          data_aprovacao, autorizante)
  SELECT extract(year FROM d.data), nextval('kolmo_mat.sq_solicitacao_compra'), p_empresa,
         CASE WHEN m.familia IN (1, 2) THEN 1 ELSE 2 END, d.data, m.codigo_material,
         pg_temp.demo_quantidade(m.preco, m.codigo_material), m.unidade, p_observacao,
         d.data + interval '20 days', p_prioridade,
         CASE WHEN p_empresa = 2 THEN 3 WHEN m.familia = 3 THEN 2 ELSE 1 END,
         f.codigo_funcionario, f.username, f.codigo_objeto_custo, f.codigo_objeto_custo, g.codigo_empenho, p_aprovado,
         CASE WHEN p_aprovado <> 'P' THEN d.data + interval '1 day' END,
         CASE WHEN p_aprovado <> 'P' THEN 'COMPRADOR' END
    FROM demo_material m
    JOIN kolmo_mat.grupo g ON g.codigo_familia = m.familia AND g.codigo_grupo = m.grupo
    JOIN kolmo_rh.funcionario f ON f.codigo_funcionario = p_funcionario
   CROSS JOIN (SELECT date_trunc('day', kolmo.sysdate()) - p_dias * interval '1 day' + interval '9 hours' AS data) d
   WHERE m.codigo_material = p_codigo_material
$$;

DO $$
BEGIN
  PERFORM pg_temp.demo_solicitacao(1, 1001, 3, 5, 'S', 'Produção do biscoito maisena - lote de março');
  PERFORM pg_temp.demo_solicitacao(1, 1005, 3, 5, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 1002, 1, 5, 'S', 'Fornecedor com contrato vigente');
  PERFORM pg_temp.demo_solicitacao(1, 1006, 2, 5, 'S', 'Cacau alcalino, mesmo fornecedor do último lote', 1);
  PERFORM pg_temp.demo_solicitacao(1, 1007, 4, 5, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 1102, 1, 5, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 1103, 1, 5, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 1201, 6, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 1203, 6, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 2003, 2, 6, 'S', 'Troca preventiva da esteira 2', 1);
  PERFORM pg_temp.demo_solicitacao(1, 2102, 5, 6, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 2203, 8, 6, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 3001, 9, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 3002, 9, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 3102, 7, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 4001, 2, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 4101, 2, 5, 'S');
  PERFORM pg_temp.demo_solicitacao(2, 4002, 3, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(2, 4102, 3, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(2, 3003, 5, 4, 'S');
  PERFORM pg_temp.demo_solicitacao(1, 1004, 1, 5, 'P');
  PERFORM pg_temp.demo_solicitacao(1, 3103, 1, 4, 'P');
  PERFORM pg_temp.demo_solicitacao(1, 2201, 0, 6, 'P');
  PERFORM pg_temp.demo_solicitacao(1, 3101, 12, 4, 'N', 'Sem orçamento neste trimestre');
END $$;
