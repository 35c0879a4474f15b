SELECT sequencial_local_entrega "Código", descricao_local "Descrição" FROM KOLMO_MAT.LOCAL_ENTREGA 
