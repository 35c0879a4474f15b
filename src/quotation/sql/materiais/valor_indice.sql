select /*PRG#7131*/ case :converter when 'N' then 1 else kolmo_fin.valor_indice(:codigo_moeda, :data_base) end valor_indice
  from dual
