SELECT  /*PRG#7131*/ codigo_indice "Código", descricao "Descrição" FROM KOLMO_FIN.INDICE
