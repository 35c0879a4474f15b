-- Determines the winners of a quotation: for every material, the participant with the lowest
-- total above 0, compared as the quotation map shows it ("Valor Ideal"): with p_converter 'N'
-- (one currency) the item total itself, otherwise the total converted into the company's
-- currency at p_data_base (the process opening date; NULL takes it from the process) and rounded
-- to 2 decimals. A tie goes to the participant in the lower position (ordem). Where the company
-- follows the food-safety rules (parametro_materiais.utiliza_normativa_brc = 1), a traced
-- material (material.id_tipo_material_brc set) may only be won by a participant whose supplier's
-- latest homologation is in force.
--
-- One winner per material, also where the company allows several: the buyer adds the others in
-- the winners dialog (pkg_cotacao_compra_material__adicionar_vencedor).
--
-- Quantity: a winner buys what it offered. Its quantidade becomes its quantidade_compra (the
-- quantity its total was given for), unless it offered none, when quantidade stays as it was.
-- Rows that do not win keep their quantities.
--
-- The quotation is locked first, the winning item rows in id order last (the order every write
-- of a quotation takes its locks in). Refused, in this order (key in the error's DETAIL, the variable
-- part of the text in its HINT):
--   COTACAO_INEXISTENTE          the quotation does not exist;
--   VENCEDOR_JA_APURADO          winners exist (another buyer determined them);
--   COMPRA_FECHADA               the process has purchase orders;
--   PARTICIPANTES_EM_ABERTO      participants have not closed their quotation (their names);
--   MATERIAL_SEM_VALOR           a material has no total above 0 (its name);
--   PARTICIPANTES_INSUFICIENTES  the band of the largest participant total asks for more
--                                participants with a total (the number asked);
--   MATERIAL_SEM_HOMOLOGACAO_BRC a traced material has no eligible participant with a total
--                                (its code and name).
-- A refusal writes nothing.
CREATE PROCEDURE kolmo_mat.pkg_cotacao_compra__apurar_vencedor(
  p_id_cotacao_compra numeric, p_data_base timestamp, p_converter varchar)
LANGUAGE plpgsql
AS $$
DECLARE
  v_processo     record;
  v_data_base    timestamp;
  v_converte     boolean := p_converter IS DISTINCT FROM 'N';
  v_id_parametro numeric;
  v_brc          boolean;
  v_nomes        text;
  v_material     record;
  v_maior        numeric;
  v_com_total    bigint;
  v_exigidos     numeric;
  v_vencedores   numeric[];
  v_sem_vencedor numeric[];
  v_sem_valor    numeric[];
BEGIN
  SELECT * INTO v_processo FROM kolmo_mat.pkg_cotacao_compra__bloqueia(p_id_cotacao_compra);
  v_data_base := COALESCE(p_data_base, v_processo.data_abertura);

  SELECT pm.id_parametro_materiais, pm.utiliza_normativa_brc = 1
    INTO v_id_parametro, v_brc
    FROM kolmo_mat.parametro_materiais pm
   WHERE pm.codigo_empresa = v_processo.codigo_empresa;
  v_brc := COALESCE(v_brc, false);

  IF EXISTS (SELECT /*PRG# 7131*/ 1
               FROM kolmo_mat.cotacao_compra_material cm
               JOIN kolmo_mat.cotacao_compra_fornecedor cf
                 ON cf.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
              WHERE cf.id_cotacao_compra = p_id_cotacao_compra
                AND cm.vencedor = 1) THEN
    RAISE EXCEPTION 'O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'VENCEDOR_JA_APURADO';
  END IF;

  IF EXISTS (SELECT 1
               FROM kolmo_mat.ordem_compra o
              WHERE o.ano_processo = v_processo.ano_processo
                AND o.numero_processo = v_processo.numero_processo) THEN
    RAISE EXCEPTION 'Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      USING DETAIL = 'COMPRA_FECHADA';
  END IF;

  SELECT string_agg(upper(f.razao_social), '; ' ORDER BY cf.ordem)
    INTO v_nomes
    FROM kolmo_mat.cotacao_compra_fornecedor cf
    JOIN kolmo_mat.fornecedor f ON f.codigo_fornecedor = cf.codigo_fornecedor
   WHERE cf.id_cotacao_compra = p_id_cotacao_compra
     AND cf.encerrada = 0;
  IF v_nomes IS NOT NULL THEN
    RAISE EXCEPTION 'Os participantes (%) ainda não encerraram a cotação !', v_nomes
      USING DETAIL = 'PARTICIPANTES_EM_ABERTO', HINT = v_nomes;
  END IF;

  -- One pass over the items gives, per material, the winning item row (the lowest eligible total
  -- above 0, then the lower position), or tells that nobody typed a value for it, or that it is
  -- traced and only suppliers without a homologation in force quoted it. The refusals follow in
  -- their order; nothing is written before all of them passed.
  WITH participante AS MATERIALIZED (
    SELECT cf.id_cotacao_compra_fornecedor, cf.ordem,
           CASE WHEN v_converte THEN kolmo_fin.valor_indice(cf.codigo_moeda, v_data_base) END AS indice,
           NOT v_brc OR kolmo_mat.pkg_cotacao_compra_fornecedor__homologacao_vigente(cf.codigo_fornecedor)
             AS homologado
      FROM kolmo_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = p_id_cotacao_compra),
  item AS (
    SELECT cm.id_cotacao_compra_material, cm.codigo_material, p.ordem,
           COALESCE(cm.valor_total > 0, false) AND (p.homologado OR m.id_tipo_material_brc IS NULL) AS elegivel,
           COALESCE(cm.valor_total > 0, false) AS com_valor,
           CASE WHEN v_converte THEN round(cm.valor_total * p.indice, 2) ELSE cm.valor_total END AS valor_ideal
      FROM kolmo_mat.cotacao_compra_material cm
      JOIN participante p ON p.id_cotacao_compra_fornecedor = cm.id_cotacao_compra_fornecedor
      JOIN kolmo_mat.material m ON m.codigo_material = cm.codigo_material),
  melhor AS (
    SELECT DISTINCT ON (i.codigo_material) i.codigo_material, i.id_cotacao_compra_material, i.elegivel, i.com_valor
      FROM item i
     ORDER BY i.codigo_material, i.elegivel DESC, i.com_valor DESC, i.valor_ideal, i.ordem)
  SELECT array_agg(b.id_cotacao_compra_material) FILTER (WHERE b.elegivel),
         array_agg(b.codigo_material) FILTER (WHERE NOT b.elegivel AND b.com_valor),
         array_agg(b.codigo_material) FILTER (WHERE NOT b.com_valor)
    INTO v_vencedores, v_sem_vencedor, v_sem_valor
    FROM melhor b;

  IF v_sem_valor IS NOT NULL THEN
    -- The first material, in the map's order (by name), for which nobody typed a value.
    SELECT /*PRG#7131*/ m.codigo_material, substr(m.nome, 1, 250) AS nome
      INTO v_material
      FROM kolmo_mat.material m
     WHERE m.codigo_material = ANY (v_sem_valor)
     ORDER BY m.nome, m.codigo_material
     LIMIT 1;
    RAISE EXCEPTION 'ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material %.', v_material.nome
      USING DETAIL = 'MATERIAL_SEM_VALOR', HINT = v_material.nome;
  END IF;

  -- Participant count: the band of the largest participant total, in the company's currency
  -- like every other comparison of the quotation; where bands overlap the strictest one counts.
  IF v_id_parametro IS NOT NULL THEN
    SELECT COALESCE(max(CASE WHEN v_converte
                             THEN round(cf.valor_total * kolmo_fin.valor_indice(cf.codigo_moeda, v_data_base), 2)
                             ELSE cf.valor_total END), 0),
           count(cf.valor_total)
      INTO v_maior, v_com_total
      FROM kolmo_mat.cotacao_compra_fornecedor cf
     WHERE cf.id_cotacao_compra = p_id_cotacao_compra;
    SELECT max(pcp.quantidade_participante)
      INTO v_exigidos
      FROM kolmo_mat.parametro_cotacao_participante pcp
     WHERE pcp.id_parametro_materiais = v_id_parametro
       AND v_maior BETWEEN pcp.valor_inicial AND pcp.valor_final;
    IF v_com_total < v_exigidos THEN
      RAISE EXCEPTION 'ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver % fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir',
        trim_scale(v_exigidos)
        USING DETAIL = 'PARTICIPANTES_INSUFICIENTES', HINT = trim_scale(v_exigidos)::text;
    END IF;
  END IF;

  IF v_sem_vencedor IS NOT NULL THEN
    SELECT m.codigo_material, substr(m.nome, 1, 250) AS nome
      INTO v_material
      FROM kolmo_mat.material m
     WHERE m.codigo_material = ANY (v_sem_vencedor)
     ORDER BY m.nome, m.codigo_material
     LIMIT 1;
    RAISE EXCEPTION 'ATENÇÃO. Não foi possível obter o Vendedor para o Material (%-%, não há fornecedor(es) informado(s) com homologação BRC Vigente.',
      trim_scale(v_material.codigo_material), v_material.nome
      USING DETAIL = 'MATERIAL_SEM_HOMOLOGACAO_BRC',
            HINT = trim_scale(v_material.codigo_material)::text || '-' || v_material.nome;
  END IF;

  PERFORM 1
     FROM kolmo_mat.cotacao_compra_material cm
    WHERE cm.id_cotacao_compra_material = ANY (v_vencedores)
    ORDER BY cm.id_cotacao_compra_material
      FOR NO KEY UPDATE;
  UPDATE kolmo_mat.cotacao_compra_material cm
     SET vencedor = 1,
         quantidade = CASE WHEN cm.quantidade_compra > 0 THEN cm.quantidade_compra ELSE cm.quantidade END
   WHERE cm.id_cotacao_compra_material = ANY (v_vencedores);
END
$$;
