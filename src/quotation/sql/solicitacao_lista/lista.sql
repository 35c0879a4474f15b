select /*PRG# 2073*/ s.*
  from kolmo_mat.v_solicitacao_compra_aberto s
 where s.codigo_empresa = case when :codigo_empresa = 0 then s.codigo_empresa else :codigo_empresa end
   and (   (:aguardando = 'S' and s.aprovado = 'P' and s.data_aprovacao is null)
        or (:aprovada = 'S' and s.aprovado = 'S' and coalesce(s.numero_processo, 0) = 0 and s.data_aprovacao is not null)
        or (:nao_aprovada = 'S' and s.aprovado = 'N' and s.data_baixa is null)
        or (:em_compra = 'S' and coalesce(s.numero_processo, 0) <> 0 and s.ordem_compra = 0)
        or (:comprada = 'S' and s.ordem_compra > 0))
