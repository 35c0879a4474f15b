select /*PRG#7131*/ descricao, cifra from kolmo_fin.indice where codigo_indice = :codigo_indice
