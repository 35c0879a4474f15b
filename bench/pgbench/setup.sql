-- Quotations under load, for bench/quotation_load: :processos open processes of the demo company,
-- each with :participantes participants (the first demo suppliers) quoting the same :materiais
-- materials, every item priced and every participant total as the total routine gives it; and
-- the schema "bench" with what the pgbench scripts call. Run it once, in one transaction, on a
-- database holding the demo data:
--   psql -X -q -1 -v processos=32 -v participantes=8 -v materiais=200 -f bench/pgbench/setup.sql DATABASE
CREATE SCHEMA bench;

-- Every refused or failed call, by routine and kind; written only on failure, so the clients
-- never wait on each other here.
CREATE UNLOGGED TABLE bench.falha (rotina text NOT NULL, tipo text NOT NULL, mensagem text);

CREATE TABLE bench.processo (n integer PRIMARY KEY, id_cotacao_compra numeric NOT NULL);
CREATE TABLE bench.participante (
  n integer NOT NULL, ordem integer NOT NULL, id numeric NOT NULL UNIQUE, token bytea NOT NULL,
  PRIMARY KEY (n, ordem));
CREATE TABLE bench.material (posicao integer PRIMARY KEY, codigo_material numeric NOT NULL);

INSERT INTO bench.material
SELECT posicao, (SELECT max(codigo_material) FROM kolmo_mat.material) + posicao
  FROM generate_series(1, :materiais) AS posicao;
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, data_visto)
SELECT codigo_material, 'MATERIAL DE CARGA ' || posicao, 'UN', 1, 1, date_trunc('day', kolmo.sysdate())
  FROM bench.material;

CREATE TEMP TABLE carga_processo AS
SELECT n, extract(year FROM kolmo.sysdate()) AS ano, nextval('kolmo_mat.sq_numero_processo_compra') AS numero,
       nextval('kolmo_mat.sq_cotacao_compra') AS id_cotacao_compra
  FROM generate_series(1, :processos) AS n;
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, descricao, situacao, codigo_usuario,
                                       codigo_empresa, sequencial_local_entrega)
SELECT ano, numero, date_trunc('day', kolmo.sysdate()), 'CARGA ' || n, 'D', 'COMPRADOR', 1, 1 FROM carga_processo;
INSERT INTO kolmo_mat.cotacao_compra (id_cotacao_compra, ano_processo, numero_processo)
SELECT id_cotacao_compra, ano, numero FROM carga_processo;
INSERT INTO bench.processo SELECT n, id_cotacao_compra FROM carga_processo;

INSERT INTO bench.participante
SELECT p.n, f.ordem, nextval('kolmo_mat.sq_cotacao_compra_fornecedor'), sha256(convert_to('carga ' || p.n || '/' || f.ordem, 'UTF8'))
  FROM carga_processo p
 CROSS JOIN (SELECT row_number() OVER (ORDER BY codigo_fornecedor) AS ordem, codigo_fornecedor
               FROM kolmo_mat.fornecedor ORDER BY codigo_fornecedor LIMIT :participantes) f;
INSERT INTO kolmo_mat.cotacao_compra_fornecedor (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem,
                                                 prazo_entrega, encerrada, formato_envio, data_validade)
SELECT bp.id, p.id_cotacao_compra, f.codigo_fornecedor, bp.ordem, 10, 0, 'W', date_trunc('day', kolmo.sysdate()) + interval '60 days'
  FROM bench.participante bp
  JOIN bench.processo p USING (n)
  JOIN (SELECT row_number() OVER (ORDER BY codigo_fornecedor) AS ordem, codigo_fornecedor FROM kolmo_mat.fornecedor) f
    ON f.ordem = bp.ordem;
INSERT INTO kolmo_mat.cotacao_compra_portal_token (id_cotacao_compra_fornecedor, hash_token, data_emissao, data_expiracao)
SELECT id, token, kolmo.sysdate(), kolmo.sysdate() + interval '60 days' FROM bench.participante;
-- Each participant's items side by side, as adding a supplier writes them.
INSERT INTO kolmo_mat.cotacao_compra_material (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida,
                                               quantidade, quantidade_compra, valor_unitario, tipo_imposto, valor_imposto,
                                               percentual_icms, valor_total, prazo_entrega)
SELECT bp.id, m.codigo_material, 'UN', 10, 10, v.unitario, 'P', 5, 18,
       kolmo_mat.pkg_cotacao_compra_material__valor_total_item('P', v.unitario, 10, 5, 18, 0, 0, 0), 10
  FROM bench.participante bp
 CROSS JOIN bench.material m,
       LATERAL (SELECT round(1 + (m.posicao * 7919 + bp.ordem * 104729) % 10000 / 100.0, 2) AS unitario) v
 ORDER BY bp.n, bp.ordem, m.posicao;
UPDATE kolmo_mat.cotacao_compra_fornecedor cf
   SET valor_total = kolmo_mat.pkg_cotacao_compra_fornecedor__valor_total(cf.id_cotacao_compra_fornecedor)
  FROM bench.participante bp
 WHERE cf.id_cotacao_compra_fornecedor = bp.id;

-- What a failed call was, from its SQLSTATE and the refusal key in its DETAIL.
CREATE FUNCTION bench.tipo_falha(p_sqlstate text, p_detalhe text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN p_sqlstate = '40P01' THEN 'deadlock'
              WHEN p_sqlstate = '40001' THEN 'serialization'
              WHEN p_detalhe = 'REGISTRO_ALTERADO' THEN 'REGISTRO_ALTERADO'
              ELSE 'other' END
$$;

-- A material row of the map as a buyer reads it before typing: p_quantos participants of process
-- p_n, drawn at random and listed in random order (in position order with p_em_ordem), each with
-- the values read ("lido") and a new unit price ("novo"), in the JSON the map sends (numbers as
-- the screen holds them).
CREATE FUNCTION bench.le_linha(p_n integer, p_posicao integer, p_quantos integer, p_em_ordem boolean,
                               OUT codigo_material numeric, OUT unidade varchar, OUT itens jsonb)
LANGUAGE sql VOLATILE AS $$
  SELECT m.codigo_material, 'UN',
         jsonb_agg(jsonb_build_object('id_cotacao_compra_fornecedor', cm.id_cotacao_compra_fornecedor,
                                      'lido', l.valores,
                                      'novo', l.valores || jsonb_build_object('valor_unitario', round((1 + random() * 99)::numeric, 2)))
                   ORDER BY CASE WHEN p_em_ordem THEN s.ordem END, random())
    FROM bench.material m
    JOIN (SELECT bp.id, bp.ordem FROM bench.participante bp WHERE bp.n = p_n ORDER BY random() LIMIT p_quantos) s ON true
    JOIN kolmo_mat.cotacao_compra_material cm
      ON cm.id_cotacao_compra_fornecedor = s.id AND cm.codigo_material = m.codigo_material
   CROSS JOIN LATERAL (
         SELECT jsonb_build_object(
                  'quantidade', cm.quantidade::float8, 'quantidade_compra', cm.quantidade_compra::float8,
                  'valor_unitario', cm.valor_unitario::float8, 'codigo_unidade_medida', cm.codigo_unidade_medida,
                  'valor_imposto', cm.valor_imposto::float8, 'percentual_icms', cm.percentual_icms::float8,
                  'tipo_imposto', CASE cm.tipo_imposto WHEN 'P' THEN '%' ELSE '$' END,
                  'valor_total', cm.valor_total::float8, 'prazo_entrega', cm.prazo_entrega::float8, 'marca', cm.marca,
                  'valor_acrescimo', cm.valor_acrescimo::float8, 'valor_desconto', cm.valor_desconto::float8,
                  'valor_icms_st', cm.valor_icms_st::float8) AS valores) l
   WHERE m.posicao = p_posicao
   GROUP BY m.codigo_material
$$;

-- The map's save of that row (src/quotation/sql/materiais/grava_itens.sql); a refusal or failure
-- is recorded and answered, not raised, so that the client goes on.
CREATE FUNCTION bench.grava_mapa(p_codigo_material numeric, p_unidade varchar, p_itens jsonb) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  v_estado text;
  v_detalhe text;
  v_mensagem text;
BEGIN
  PERFORM id_cotacao_compra_fornecedor, valor_total
     FROM kolmo_mat.pkg_cotacao_compra_material__grava_itens(p_codigo_material, p_unidade, p_itens);
  RETURN 'ok';
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_detalhe = PG_EXCEPTION_DETAIL, v_mensagem = MESSAGE_TEXT;
  INSERT INTO bench.falha VALUES ('mapa', bench.tipo_falha(v_estado, v_detalhe), v_estado || ' ' || v_mensagem);
  RETURN bench.tipo_falha(v_estado, v_detalhe);
END
$$;

-- A supplier saving its page in the portal: p_quantos of its items, drawn at random, with new
-- unit prices, and its terms, through the token of participant p_ordem of process p_n.
CREATE FUNCTION bench.grava_portal(p_n integer, p_ordem integer, p_quantos integer) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  v_token bytea;
  v_itens jsonb;
  v_estado text;
  v_detalhe text;
  v_mensagem text;
BEGIN
  SELECT bp.token INTO v_token FROM bench.participante bp WHERE bp.n = p_n AND bp.ordem = p_ordem;
  SELECT jsonb_agg(jsonb_build_object(
           'id_cotacao_compra_material', cm.id_cotacao_compra_material::text,
           'quantidade_compra', cm.quantidade_compra::text, 'valor_unitario', round((1 + random() * 99)::numeric, 2)::text,
           'tipo_imposto', cm.tipo_imposto, 'percentual_icms', cm.percentual_icms::text,
           'valor_imposto', cm.valor_imposto::text, 'valor_icms_st', cm.valor_icms_st::text,
           'valor_desconto', cm.valor_desconto::text, 'valor_acrescimo', cm.valor_acrescimo::text,
           'marca', cm.marca, 'prazo_entrega', cm.prazo_entrega::text))
    INTO v_itens
    FROM (SELECT cm.* FROM kolmo_mat.cotacao_compra_material cm
            JOIN bench.participante bp ON bp.id = cm.id_cotacao_compra_fornecedor
           WHERE bp.n = p_n AND bp.ordem = p_ordem
           ORDER BY random() LIMIT p_quantos) cm;
  PERFORM kolmo_mat.pkg_portal_cotacao__grava(
    v_token,
    jsonb_build_object('prazo_entrega', '10', 'data_validade', to_char(kolmo.sysdate() + interval '30 days', 'YYYY-MM-DD'),
                       'id_condicao_pagamento_compra', NULL, 'observacao_fornecedor', 'carga'),
    v_itens, false);
  RETURN 'ok';
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_detalhe = PG_EXCEPTION_DETAIL, v_mensagem = MESSAGE_TEXT;
  INSERT INTO bench.falha VALUES ('portal', bench.tipo_falha(v_estado, v_detalhe), v_estado || ' ' || v_mensagem);
  RETURN bench.tipo_falha(v_estado, v_detalhe);
END
$$;

-- "&Obter Vencedor" on process p_n while its participants are still quoting: the determination
-- takes the quotation's lock, reads the participants and is refused (PARTICIPANTES_EM_ABERTO),
-- which is its right answer here and not counted as a failure.
CREATE FUNCTION bench.apura(p_n integer) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
  v_cotacao numeric := (SELECT p.id_cotacao_compra FROM bench.processo p WHERE p.n = p_n);
  v_estado text;
  v_detalhe text;
  v_mensagem text;
BEGIN
  CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(v_cotacao, NULL, 'N');
  RETURN 'ok';
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_detalhe = PG_EXCEPTION_DETAIL, v_mensagem = MESSAGE_TEXT;
  IF v_detalhe = 'PARTICIPANTES_EM_ABERTO' THEN
    RETURN 'recusada';
  END IF;
  INSERT INTO bench.falha VALUES ('apuracao', bench.tipo_falha(v_estado, v_detalhe), v_estado || ' ' || v_mensagem);
  RETURN bench.tipo_falha(v_estado, v_detalhe);
END
$$;

ANALYZE kolmo_mat.processo_compra, kolmo_mat.cotacao_compra, kolmo_mat.cotacao_compra_fornecedor,
        kolmo_mat.cotacao_compra_material, kolmo_mat.material, kolmo_mat.cotacao_compra_portal_token,
        bench.processo, bench.participante, bench.material;
