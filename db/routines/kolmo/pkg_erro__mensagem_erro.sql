-- The text a user reads for a raw error message. The raw text starts with "<SQLSTATE>: " and
-- carries "KEY: value" lines (DETAIL, CONSTRAINT, TABLE, COLUMN); the common errors become
-- plain Portuguese, refusals raised by our routines (P0001) show the text of their key (DETAIL;
-- the variable part of a text, such as names, comes in the HINT line) or else their own text,
-- anything else shows the raw text.
CREATE FUNCTION kolmo.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
  v_primeira  text := split_part(COALESCE(p_mensagem, ''), E'\n', 1);
  v_estado    text;
  v_texto     text;
  v_restricao text := substring(p_mensagem FROM E'\nCONSTRAINT: ([^\n]*)');
  v_tabela    text := substring(p_mensagem FROM E'\nTABLE: ([^\n]*)');
  v_coluna    text := substring(p_mensagem FROM E'\nCOLUMN: ([^\n]*)');
  v_chave     text := substring(p_mensagem FROM E'\nDETAIL: ([^\n]*)');
  v_dica      text := substring(p_mensagem FROM E'\nHINT: ([^\n]*)');
BEGIN
  IF v_primeira !~ '^[0-9A-Z]{5}: ' THEN
    RETURN p_mensagem;
  END IF;
  v_estado := left(v_primeira, 5);
  v_texto := substr(v_primeira, 8);
  IF v_estado = 'P0001' THEN
    RETURN COALESCE(CASE v_chave
      -- Winners of a quotation.
      WHEN 'VENCEDOR_JA_APURADO' THEN
        'O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      WHEN 'APURACAO_CANCELADA' THEN
        'O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      WHEN 'COMPRA_FECHADA' THEN
        'Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      WHEN 'PARTICIPANTES_EM_ABERTO' THEN
        'Os participantes (' || v_dica || ') ainda não encerraram a cotação !'
      WHEN 'MATERIAL_SEM_VALOR' THEN
        'ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material ' || v_dica || '.'
      WHEN 'PARTICIPANTES_INSUFICIENTES' THEN
        'ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver ' || v_dica
          || ' fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir'
      WHEN 'MATERIAL_SEM_HOMOLOGACAO_BRC' THEN
        'ATENÇÃO. Não foi possível obter o Vendedor para o Material (' || v_dica
          || ', não há fornecedor(es) informado(s) com homologação BRC Vigente.'
      WHEN 'SOLICITACAO_NAO_PENDENTE' THEN
        'A Solicitação ' || v_dica || ' já foi incluída em outro Processo de Compra ou não está mais pendente. Por favor, verifique!'
      WHEN 'FORNECEDOR_JA_PARTICIPA' THEN 'O fornecedor ' || v_dica || ' já participa deste processo de compra.'
      WHEN 'VENCEDOR_SEM_VALOR' THEN
        'Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !'
      WHEN 'FORNECEDOR_SEM_HOMOLOGACAO_BRC' THEN
        'ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.'
      WHEN 'VENCEDOR_OBRIGATORIO' THEN 'É necessário manter pelo menos um vencedor para o material.'
      WHEN 'VARIOS_VENCEDORES_NAO_PERMITIDOS' THEN 'A empresa não permite mais de um vencedor por material.'
      WHEN 'JUSTIFICATIVA_VENCEDORES_OBRIGATORIA' THEN
        'É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!'
      WHEN 'JUSTIFICATIVA_OBRIGATORIA' THEN 'É necessário informar a justificativa!'
      WHEN 'JUSTIFICATIVA_CURTA' THEN 'A justificativa deve ter no minimo 15 caracteres'
      -- Purchase orders of a closed process and their payment conditions.
      WHEN 'VENCEDOR_NAO_APURADO' THEN
        'Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      WHEN 'ORDEM_COMPRA_INEXISTENTE' THEN
        'Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! '
      WHEN 'ORDEM_COMPRA_EM_ANDAMENTO' THEN
        'Não é possível desfazer o fechamento: as Ordens de Compra (' || v_dica
          || ') já foram aprovadas, enviadas, baixadas ou recebidas.'
      WHEN 'CONDICAO_PAGAMENTO_NAO_INFORMADA' THEN
        'O fornecedor ' || v_dica || ' não possui Condição de Pagamento informada na cotação. Por favor, verifique!'
      WHEN 'CONDICAO_SEM_PARCELAS' THEN
        'Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!'
      WHEN 'CONDICAO_FORMA_PAGAMENTO_REPETIDA' THEN
        'A Condição de Pagamento (' || v_dica || ') repete a mesma Forma de Pagamento em mais de uma parcela. Por favor, verifique!'
      WHEN 'CONDICAO_PERCENTUAL_EXCEDIDO' THEN 'Soma do percentual não deve ultrapassar 100%'
      WHEN 'CONDICAO_PERCENTUAL_INCOMPLETO' THEN 'Soma do percentual das parcelas não atingiu 100%'
    END, v_texto);
  END IF;
  RETURN CASE
    WHEN v_estado = '23505' THEN
      'Já existe um registro com estes dados' || COALESCE(' (' || v_restricao || ')', '') || '.'
    WHEN v_estado = '23503' AND v_texto LIKE 'update or delete%' THEN
      'Este registro não pode ser excluído nem alterado: outros registros dependem dele'
        || COALESCE(' (' || v_tabela || ')', '') || '.'
    WHEN v_estado = '23503' THEN
      'O registro relacionado não existe' || COALESCE(' (' || v_restricao || ')', '') || '.'
    WHEN v_estado = '23502' THEN
      'O campo ' || COALESCE(upper(v_coluna), '') || ' deve ser preenchido'
        || COALESCE(' (' || v_tabela || ')', '') || '.'
    WHEN v_estado = '23514' THEN
      'O valor informado não é aceito' || COALESCE(' (' || v_restricao || ')', '') || '.'
    WHEN v_estado = '22001' THEN 'O texto informado é maior que o tamanho permitido.'
    WHEN v_estado = '22003' THEN 'O número informado é maior que o permitido.'
    WHEN v_estado IN ('40P01', '55P03', '40001') THEN
      'O registro está sendo alterado por outro usuário. Tente novamente.'
    WHEN v_estado LIKE '08%' OR v_estado IN ('57P01', '57P02', '57P03') THEN
      'A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.'
    ELSE p_mensagem
  END;
END
$$;
