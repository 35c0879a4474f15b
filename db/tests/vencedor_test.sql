-- Winners of a quotation: determination, clearing and the two winner dialogs.
BEGIN;
SELECT plan(57);

CREATE EXTENSION pgrowlocks;
SELECT kolmo.congela_relogio('2026-12-10 10:00:00');

INSERT INTO kolmo_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'EMPRESA TESTE');
INSERT INTO kolmo_mat.parametro_materiais (id_parametro_materiais, codigo_empresa) VALUES (1, 1);
INSERT INTO kolmo_ven.entidade (id_entidade, codigo_entidade, nome)
  SELECT n, n, 'FORNECEDOR ' || n FROM generate_series(1, 4) n;
INSERT INTO kolmo_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
VALUES (1, 'Alfa Comercio Ltda', 1), (2, 'Beta Distribuidora', 2), (3, 'Gama Alimentos', 3), (4, 'Delta Insumos', 4);
INSERT INTO kolmo_mat.unidade_medida VALUES ('UN', 'UNIDADE');
INSERT INTO kolmo_mat.familia VALUES (1, 'MATERIA PRIMA');
INSERT INTO kolmo_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1, 1, 'SECOS');
INSERT INTO kolmo_mat.brc_tipo_material VALUES (1, 'INGREDIENTE');
INSERT INTO kolmo_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, id_tipo_material_brc)
VALUES (10, 'ACUCAR CRISTAL', 'UN', 1, 1, NULL), (20, 'SAL REFINADO', 'UN', 1, 1, NULL),
       (30, 'FARINHA DE TRIGO', 'UN', 1, 1, 1), (40, 'OLEO DE SOJA', 'UN', 1, 1, NULL);
INSERT INTO kolmo_fin.indice VALUES (1, 'REAL', 'R$'), (2, 'DOLAR', 'US$');
INSERT INTO kolmo_fin.indice_valor VALUES (2, '2026-11-30', 5), (2, '2026-12-05', 6);

-- Homologations on the frozen date 10/12/2026: supplier 1 in force; supplier 2 only expired
-- ones; supplier 3 one in force, but its latest (by end date) is still pending; supplier 4 none.
INSERT INTO kolmo_mat.brc_homolog_fornecedor VALUES
  (1, 1, '2026-01-01', '2027-01-31'),
  (2, 2, '2024-01-01', '2024-12-31'), (3, 2, '2025-01-01', '2025-12-31'),
  (4, 3, '2026-01-01', '2027-06-30'), (5, 3, '2027-03-01', '2028-12-31');

-- Quotation 100 of process 2026/1 (opened 01/12/2026): participant 1001 (Alfa) in position 2,
-- 1002 (Beta) in position 1, 1003 (Gama) in position 3 quoting in dollars (5 reais on that date).
INSERT INTO kolmo_mat.processo_compra (ano_processo, numero_processo, data_abertura, codigo_empresa)
VALUES (2026, 1, '2026-12-01', 1), (2026, 2, '2026-12-01', 1);
INSERT INTO kolmo_mat.cotacao_compra VALUES (100, 2026, 1), (200, 2026, 2);
INSERT INTO kolmo_mat.cotacao_compra_fornecedor
       (id_cotacao_compra_fornecedor, id_cotacao_compra, codigo_fornecedor, ordem, codigo_moeda, encerrada, valor_total)
VALUES (1001, 100, 1, 2, 1, 1, 180), (1002, 100, 2, 1, 1, 1, 250), (1003, 100, 3, 3, 2, 1, 46),
       (2001, 200, 4, 1, 1, 1, 10);
-- Every row asks for 12 and offers 10.
INSERT INTO kolmo_mat.cotacao_compra_material
       (id_cotacao_compra_fornecedor, codigo_material, codigo_unidade_medida, quantidade, quantidade_compra, valor_total)
VALUES (1001, 10, 'UN', 12, 10, 100), (1002, 10, 'UN', 12, 10, 120), (1003, 10, 'UN', 12, 10, 30),
       (1001, 20, 'UN', 12, 10, 0),   (1002, 20, 'UN', 12, 10, 50),  (1003, 20, 'UN', 12, 10, 0),
       (1001, 30, 'UN', 12, 10, 80),  (1002, 30, 'UN', 12, 10, 80),  (1003, 30, 'UN', 12, 10, 15.9991),
       (1001, 40, 'UN', 12, 10, 0),   (1002, 40, 'UN', 12, 10, 0),   (1003, 40, 'UN', 12, 10, 0),
       (2001, 10, 'UN', 12, 10, 90);

-- What the buyer reads for a refusal, after its key: the raw message as the client receives it
-- turned into the user text by kolmo.pkg_erro__mensagem_erro. NULL when the call is not refused.
CREATE FUNCTION pg_temp.recusa(p_sql text) RETURNS text LANGUAGE plpgsql AS $$
DECLARE
  v_estado text; v_texto text; v_chave text; v_dica text;
BEGIN
  EXECUTE p_sql;
  RETURN NULL;
EXCEPTION WHEN OTHERS THEN
  GET STACKED DIAGNOSTICS v_estado = RETURNED_SQLSTATE, v_texto = MESSAGE_TEXT,
                          v_chave = PG_EXCEPTION_DETAIL, v_dica = PG_EXCEPTION_HINT;
  RETURN v_chave || ' | ' || kolmo.pkg_erro__mensagem_erro(
    v_estado || ': ' || v_texto || COALESCE(E'\nDETAIL: ' || NULLIF(v_chave, ''), '')
                                || COALESCE(E'\nHINT: ' || NULLIF(v_dica, ''), ''));
END $$;
-- The participants that win a material of quotation 100.
CREATE FUNCTION pg_temp.vencedores(p_codigo_material numeric) RETURNS numeric[] LANGUAGE sql AS $$
  SELECT COALESCE(array_agg(cm.id_cotacao_compra_fornecedor ORDER BY cm.id_cotacao_compra_fornecedor), '{}')
    FROM kolmo_mat.cotacao_compra_material cm
   WHERE cm.id_cotacao_compra_fornecedor IN (1001, 1002, 1003)
     AND cm.codigo_material = p_codigo_material AND cm.vencedor = 1
$$;
CREATE FUNCTION pg_temp.quantidade(p_id numeric, p_codigo_material numeric) RETURNS numeric LANGUAGE sql AS $$
  SELECT quantidade FROM kolmo_mat.cotacao_compra_material
   WHERE id_cotacao_compra_fornecedor = p_id AND codigo_material = p_codigo_material
$$;

-- ---------------------------------------------------------------------------------------------
-- Determination: refusals, in the order the buyer meets them.
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(999, NULL, 'N')$$),
          'COTACAO_INEXISTENTE | Cotação de compra 999 não encontrada.',
          'determination: an unknown quotation is refused');

UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 0 WHERE id_cotacao_compra_fornecedor IN (1001, 1002);
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S')$$),
          'PARTICIPANTES_EM_ABERTO | Os participantes (BETA DISTRIBUIDORA; ALFA COMERCIO LTDA) ainda não encerraram a cotação !',
          'determination: open participants are named in upper case, in position order, joined by "; "');
UPDATE kolmo_mat.cotacao_compra_fornecedor SET encerrada = 1 WHERE id_cotacao_compra = 100;

SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S')$$),
          'MATERIAL_SEM_VALOR | ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material OLEO DE SOJA.',
          'determination: a material with every total 0 is refused with its name');
UPDATE kolmo_mat.cotacao_compra_material SET valor_total = 10
 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 40;

-- Participant count by band of the largest participant total; bands overlap on 7000..9000.
INSERT INTO kolmo_mat.parametro_cotacao_participante (id_parametro_materiais, valor_inicial, valor_final, quantidade_participante)
VALUES (1, 0, 10000, 3), (1, 7000, 9000, 4), (1, 10000.01, 99999, 5);
UPDATE kolmo_mat.cotacao_compra_fornecedor cf SET valor_total = v.total
  FROM (VALUES (1001, 8000), (1002, 5000), (1003, NULL)) v (id, total) WHERE cf.id_cotacao_compra_fornecedor = v.id;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S')$$),
          'PARTICIPANTES_INSUFICIENTES | ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver 4 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir',
          'determination: with a largest total of 8000 and 2 participants with a total, overlapping bands ask for the larger count');
-- 2100 dollars are 10500 reais on the opening date.
UPDATE kolmo_mat.cotacao_compra_fornecedor cf SET valor_total = v.total
  FROM (VALUES (1001, 1000), (1002, NULL), (1003, 2100)) v (id, total) WHERE cf.id_cotacao_compra_fornecedor = v.id;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S')$$),
          'PARTICIPANTES_INSUFICIENTES | ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver 5 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir',
          'determination: the band is chosen by the largest total converted into the company currency');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'N')$$),
          'PARTICIPANTES_INSUFICIENTES | ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver 3 fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir',
          'determination: with one currency the band is chosen by the totals as they are');
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material WHERE vencedor = 1), 0::bigint,
          'determination: a refusal leaves no winner');
DELETE FROM kolmo_mat.parametro_cotacao_participante;

-- ---------------------------------------------------------------------------------------------
-- Determination: who wins. With one currency the totals compare as they are.
CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'N');
SELECT is(ARRAY[pg_temp.vencedores(10), pg_temp.vencedores(20), pg_temp.vencedores(30), pg_temp.vencedores(40)],
          ARRAY[ARRAY[1003], ARRAY[1002], ARRAY[1003], ARRAY[1001]]::numeric[],
          'determination without conversion: the lowest total above 0 of each material wins');
SELECT ok((SELECT bool_or(r.modes @> ARRAY['For Update']::text[]
                           AND (pg_current_xact_id()::text::bigint % 4294967296)::text::xid = ANY (r.xids))
              FROM pgrowlocks('kolmo_mat.cotacao_compra') r
             WHERE r.locked_row = (SELECT ctid FROM kolmo_mat.cotacao_compra WHERE id_cotacao_compra = 100)),
          'determination: the quotation stays locked by the transaction that determined it');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'N')$$),
          'VENCEDOR_JA_APURADO | O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'determination: a second determination is refused');

-- Clearing.
CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(100);
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material WHERE vencedor = 1), 0::bigint,
          'clearing: no item row keeps a winner');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(100)$$),
          'APURACAO_CANCELADA | O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'clearing: a second clearing is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(999)$$),
          'COTACAO_INEXISTENTE | Cotação de compra 999 não encontrada.',
          'clearing: an unknown quotation is refused');

-- With several currencies: 30 dollars are 150 reais; 15.9991 dollars are 79.9955 reais, shown
-- as 80.00 like the 80 of the participants in positions 1 and 2: the lower position wins.
UPDATE kolmo_mat.cotacao_compra_material SET quantidade = 12;
CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S');
SELECT is(ARRAY[pg_temp.vencedores(10), pg_temp.vencedores(20), pg_temp.vencedores(30), pg_temp.vencedores(40)],
          ARRAY[ARRAY[1001], ARRAY[1002], ARRAY[1002], ARRAY[1001]]::numeric[],
          'determination with conversion: totals compare in the company currency at the opening date, rounded to cents, a tie going to the lower position');
SELECT is(ARRAY[pg_temp.quantidade(1001, 10), pg_temp.quantidade(1002, 30), pg_temp.quantidade(1002, 10), pg_temp.quantidade(1003, 30)],
          ARRAY[10, 10, 12, 12]::numeric[],
          'determination: a winner buys the quantity it offered, the others keep theirs');

-- ---------------------------------------------------------------------------------------------
-- Changing the single winner ("Alterar Vencedor").
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(999, 1001, 10, 'justificativa valida')$$),
          'COTACAO_INEXISTENTE | Cotação de compra 999 não encontrada.',
          'change of winner: an unknown quotation is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1002, 10, '   ')$$),
          'JUSTIFICATIVA_OBRIGATORIA | É necessário informar a justificativa!',
          'change of winner: a blank justification is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1002, 10, '  abcdefghijklmn  ')$$),
          'JUSTIFICATIVA_CURTA | A justificativa deve ter no minimo 15 caracteres',
          'change of winner: a justification of 14 characters without the blanks around it is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 2001, 10, 'justificativa valida')$$),
          'ITEM_INEXISTENTE | O participante 2001 não tem item do material 10 na cotação de compra 100.',
          'change of winner: a participant of another quotation is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1002, 99, 'justificativa valida')$$),
          'ITEM_INEXISTENTE | O participante 1002 não tem item do material 99 na cotação de compra 100.',
          'change of winner: a material that is not in the quotation is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1001, 20, 'justificativa valida')$$),
          'VENCEDOR_SEM_VALOR | Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !',
          'change of winner: a participant without a total for the material is refused');
SELECT is(pg_temp.vencedores(20), ARRAY[1002]::numeric[], 'change of winner: a refused change leaves the winners as they were');

CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1002, 10, ' preco combinado ');
SELECT is(pg_temp.vencedores(10), ARRAY[1002]::numeric[],
          'change of winner: the chosen participant becomes the only winner (15 characters are enough)');
SELECT is(pg_temp.quantidade(1002, 10), 10::numeric, 'change of winner: the new winner buys the quantity it offered');
SELECT results_eq(
  $$SELECT cm.id_cotacao_compra_fornecedor, l.nome_campo::text, l.valor_anterior::text, l.valor_atual::text,
            l.observacao::text, l.usuario::text = upper(current_user::text)
      FROM kolmo_mat.cotacao_compra_material_log l
      JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
     WHERE cm.codigo_material = 10 AND l.nome_campo = 'VENCEDOR'
     ORDER BY 1$$,
  $$VALUES (1001::numeric, 'VENCEDOR', '1', '0', ' preco combinado ', true),
           (1002, 'VENCEDOR', '0', '1', ' preco combinado ', true)$$,
  'change of winner: each changed flag is logged with the justification as typed and the database user');

-- ---------------------------------------------------------------------------------------------
-- Winners dialog ("Adicionar Vencedor").
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(999, 10, '{1001}', 'mais um fornecedor')$$),
          'COTACAO_INEXISTENTE | Cotação de compra 999 não encontrada.',
          'winners dialog: an unknown quotation is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{1001}', ' ')$$),
          'JUSTIFICATIVA_VENCEDORES_OBRIGATORIA | É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!',
          'winners dialog: a blank justification is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{NULL}', 'sem vencedor nenhum')$$),
          'VENCEDOR_OBRIGATORIO | É necessário manter pelo menos um vencedor para o material.',
          'winners dialog: leaving a material without a winner is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{}', 'sem vencedor nenhum')$$),
          'VENCEDOR_OBRIGATORIO | É necessário manter pelo menos um vencedor para o material.',
          'winners dialog: an empty list of winners is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{1001,1002}', 'dois fornecedores')$$),
          'VARIOS_VENCEDORES_NAO_PERMITIDOS | A empresa não permite mais de um vencedor por material.',
          'winners dialog: several winners are refused where the company allows one');
UPDATE kolmo_mat.parametro_materiais SET permite_varios_vencedores = 1;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{1002,2001}', 'dois fornecedores')$$),
          'ITEM_INEXISTENTE | O participante 2001 não tem item do material 10 na cotação de compra 100.',
          'winners dialog: a participant of another quotation is refused');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 20, '{1002,1003}', 'dois fornecedores')$$),
          'VENCEDOR_SEM_VALOR | Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !',
          'winners dialog: a participant without a total for the material is refused');
SELECT is(ARRAY[pg_temp.vencedores(10), pg_temp.vencedores(20)], ARRAY[ARRAY[1002], ARRAY[1002]]::numeric[],
          'winners dialog: a refused call changes no winner');

-- The dialog wrote the quantities the buyer split between the winners before calling.
UPDATE kolmo_mat.cotacao_compra_material SET quantidade = 4 WHERE id_cotacao_compra_fornecedor = 1003 AND codigo_material = 10;
UPDATE kolmo_mat.cotacao_compra_material SET quantidade = 8 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 10;
CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{1001,1003}', 'Entrega parcelada');
SELECT is(pg_temp.vencedores(10), ARRAY[1001, 1003]::numeric[],
          'winners dialog: exactly the listed participants win the material');
SELECT is(ARRAY[pg_temp.quantidade(1001, 10), pg_temp.quantidade(1003, 10)], ARRAY[8, 4]::numeric[],
          'winners dialog: the quantities the dialog wrote are kept');
SELECT results_eq(
  $$SELECT cm.id_cotacao_compra_fornecedor, l.valor_anterior::text, l.valor_atual::text, l.observacao::text
      FROM kolmo_mat.cotacao_compra_material_log l
      JOIN kolmo_mat.cotacao_compra_material cm USING (id_cotacao_compra_material)
     WHERE cm.codigo_material = 10 AND l.nome_campo = 'VENCEDOR' AND l.observacao = 'Entrega parcelada'
     ORDER BY 1$$,
  $$VALUES (1001::numeric, '0', '1', 'Entrega parcelada'),
           (1002, '1', '0', 'Entrega parcelada'), (1003, '0', '1', 'Entrega parcelada')$$,
  'winners dialog: every changed flag is logged with the justification');

-- ---------------------------------------------------------------------------------------------
-- Food-safety rules: the flour is traced.
UPDATE kolmo_mat.parametro_materiais SET utiliza_normativa_brc = 1;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1003, 30, 'justificativa valida')$$),
          'FORNECEDOR_SEM_HOMOLOGACAO_BRC | ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.',
          'change of winner: a traced material refuses a supplier whose latest homologation is not in force');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 30, '{1001,1002}', 'dois fornecedores')$$),
          'FORNECEDOR_SEM_HOMOLOGACAO_BRC | ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.',
          'winners dialog: a traced material refuses a supplier with only expired homologations');
SELECT lives_ok($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 20, '{1002}', 'sal so do beta')$$,
                'winners dialog: a material that is not traced takes any supplier');
CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1001, 30, 'unico homologado');
SELECT is(pg_temp.vencedores(30), ARRAY[1001]::numeric[],
          'change of winner: a supplier with a homologation in force may win a traced material');

CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(100);
CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S');
SELECT is(ARRAY[pg_temp.vencedores(10), pg_temp.vencedores(20), pg_temp.vencedores(30)],
          ARRAY[ARRAY[1001], ARRAY[1002], ARRAY[1001]]::numeric[],
          'determination under food-safety rules: only homologated suppliers win a traced material, any supplier the others');
CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(100);
UPDATE kolmo_mat.cotacao_compra_material SET valor_total = 0 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 30;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S')$$),
          'MATERIAL_SEM_HOMOLOGACAO_BRC | ATENÇÃO. Não foi possível obter o Vendedor para o Material (30-FARINHA DE TRIGO, não há fornecedor(es) informado(s) com homologação BRC Vigente.',
          'determination: a traced material quoted only by suppliers without a homologation in force is refused');
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material WHERE vencedor = 1), 0::bigint,
          'determination: a material left without a winner undoes the whole determination');
UPDATE kolmo_mat.cotacao_compra_material SET valor_total = 80 WHERE id_cotacao_compra_fornecedor = 1001 AND codigo_material = 30;

-- ---------------------------------------------------------------------------------------------
-- Winners cleared meanwhile by another buyer.
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1002, 10, 'justificativa valida')$$),
          'APURACAO_CANCELADA | O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'change of winner: refused once the winners were cleared');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{1002}', 'justificativa valida')$$),
          'APURACAO_CANCELADA | O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'winners dialog: refused once the winners were cleared');

-- Purchase orders exist: the purchase was closed by another buyer.
CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S');
INSERT INTO kolmo_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, ano_processo, numero_processo, codigo_empresa,
                                    codigo_fornecedor, data_emissao)
VALUES (2026, 7, 2026, 1, 1, 1, '2026-12-10');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(100)$$),
          'COMPRA_FECHADA | Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'clearing: refused once purchase orders exist');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__mudar_vencedor(100, 1002, 10, 'justificativa valida')$$),
          'COMPRA_FECHADA | Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'change of winner: refused once purchase orders exist');
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra_material__adicionar_vencedor(100, 10, '{1002}', 'justificativa valida')$$),
          'COMPRA_FECHADA | Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'winners dialog: refused once purchase orders exist');
SELECT is((SELECT count(*) FROM kolmo_mat.cotacao_compra_material WHERE vencedor = 1), 4::bigint,
          'the winners of a closed purchase stay as they are');
UPDATE kolmo_mat.cotacao_compra_material SET vencedor = 0;
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(100, '2026-12-01', 'S')$$),
          'COMPRA_FECHADA | Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'determination: refused once purchase orders exist');

-- ---------------------------------------------------------------------------------------------
-- The buyer's text comes from the key (and the value in the hint), never from the raised prose.
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: qualquer texto\nDETAIL: VENCEDOR_JA_APURADO'),
          'O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'user text: a key gives its own text');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: qualquer texto\nDETAIL: PARTICIPANTES_EM_ABERTO\nHINT: ALFA; BETA'),
          'Os participantes (ALFA; BETA) ainda não encerraram a cotação !',
          'user text: a key with a value takes it from the hint');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material X.\nDETAIL: MATERIAL_SEM_VALOR'),
          'ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material X.',
          'user text: a key with a value but no hint shows the raised text');
SELECT is(kolmo.pkg_erro__mensagem_erro(E'P0001: Cotação de compra 5 não encontrada.\nDETAIL: COTACAO_INEXISTENTE'),
          'Cotação de compra 5 não encontrada.',
          'user text: a key without a text of its own shows the raised text');

-- The remaining routines' keys on the unknown quotation and on quotation 200 without winners.
SELECT is(pg_temp.recusa($$CALL kolmo_mat.pkg_cotacao_compra__cancelar_apuracao_vencedor(200)$$),
          'APURACAO_CANCELADA | O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! ',
          'clearing: a quotation that never had winners is refused');
SELECT lives_ok($$CALL kolmo_mat.pkg_cotacao_compra__apurar_vencedor(200, NULL, 'N')$$,
                'determination: without a base date the process opening date is used');
SELECT is((SELECT vencedor FROM kolmo_mat.cotacao_compra_material WHERE id_cotacao_compra_fornecedor = 2001),
          1::numeric, 'determination: a single participant with a total wins');

SELECT * FROM finish();
ROLLBACK;
