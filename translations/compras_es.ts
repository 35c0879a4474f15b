<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>Cotacao</name>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Excluir Participante</source>
        <translation>Eliminar Participante</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Registrar Condiciones de Pago</translation>
    </message>
    <message>
        <source>Alterar Observações</source>
        <translation>Modificar Observaciones</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>A Retirar</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Existem Créditos...</source>
        <translation>Existen Créditos...</translation>
    </message>
    <message>
        <source>Adicionar Vencedor</source>
        <translation>Añadir Ganador</translation>
    </message>
    <message>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Añadir/Quitar Ganador</translation>
    </message>
    <message>
        <source>Alterar Vencedor</source>
        <translation>Cambiar Ganador</translation>
    </message>
    <message>
        <source>Alterar o vencedor</source>
        <translation>Cambiar el ganador</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Acresc</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Compra de Suprimentos</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Compra de Suministros</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Permissões</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Permisos</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>En&amp;viar O.C.</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>En&amp;viar O.C.</translation>
    </message>
    <message>
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Enviar la(s) orden(es) de compra del proceso seleccionado</translation>
    </message>
    <message>
        <source>Histórico Prorrogação</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Historial de Prórroga</translation>
    </message>
    <message>
        <source>Enviar O.C.</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Enviar O.C.</translation>
    </message>
    <message>
        <source>Empresa</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Período</translation>
    </message>
    <message>
        <source>Situação</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Pendente</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Liberado Aprovação</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Liberado para Aprobación</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Reprovado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Aguardando Recebimento</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Esperando Recepción</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Dadas de Baja</translation>
    </message>
    <message>
        <source>Ano</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Año</translation>
    </message>
    <message>
        <source>Mês</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Processo</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Redespacho</translation>
    </message>
    <message>
        <source>Abertura</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Cotações</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Cotizaciones</translation>
    </message>
    <message>
        <source>Usuário</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <source>Orden(s) Compra</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Órden(es) de Compra</translation>
    </message>
    <message>
        <source>Histórico de Prorrogação do processo selecionado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Historial de Prórroga del proceso seleccionado</translation>
    </message>
    <message>
        <source>Empresa sem parâmetros de materiais</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Empresa sin parámetros de materiales</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>¡Error al comunicarse con el servidor del Proceso WEB!</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Plazo de Entrega</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Prazo Pagamento</source>
        <translation>Plazo de Pago</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Flete a Cargo de</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Valor del Flete</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Formato de Envío</translation>
    </message>
    <message>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Cargando datos. Por favor espere...</translation>
    </message>
    <message>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Detalles Compra de Suministros</translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Encuentra</translation>
    </message>
    <message>
        <source>Atualiza Tela</source>
        <translation>Actualiza la Pantalla</translation>
    </message>
    <message>
        <source>Enviar Convites</source>
        <translation>Enviar Invitaciones</translation>
    </message>
    <message>
        <source>Enviar convites da orden de compra </source>
        <translation>Enviar invitaciones de la orden de compra </translation>
    </message>
    <message>
        <source>Processo Compra</source>
        <translation>Proceso de Compra</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha de Apertura</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Inicio dos Fornecedores</source>
        <translation>Inicio de los Proveedores</translation>
    </message>
    <message>
        <source>Incluir Solicitação</source>
        <translation>Incluir Solicitud</translation>
    </message>
    <message>
        <source>Excluir Solicitação</source>
        <translation>Eliminar Solicitud</translation>
    </message>
    <message>
        <source>Incluir Participante</source>
        <translation>Incluir Participante</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unid.</translation>
    </message>
    <message>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Liberado para digitação de preços</source>
        <translation>Liberado para digitación de precios</translation>
    </message>
    <message>
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <source>Fornecedor finalizou digitação</source>
        <translation>Proveedor finalizó la digitación</translation>
    </message>
    <message>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Deshacer Cierre de Cotización</translation>
    </message>
    <message>
        <source>Encerrar Cotação</source>
        <translation>Cerrar Cotización</translation>
    </message>
    <message>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Obtener Ganador</translation>
    </message>
    <message>
        <source>Limpar Venced&amp;or</source>
        <translation>Limpiar Ganad&amp;or</translation>
    </message>
    <message>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reabrir Compra</translation>
    </message>
    <message>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Cerrar Compra</translation>
    </message>
    <message>
        <source> maior que o ideal</source>
        <translation> mayor que el ideal</translation>
    </message>
    <message>
        <source> menor que o ideal</source>
        <translation> menor que el ideal</translation>
    </message>
    <message>
        <source>Código: </source>
        <translation>Código: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Solicitante: </translation>
    </message>
    <message>
        <source>Marca Solicitada: </source>
        <translation>Marca Solicitada: </translation>
    </message>
    <message>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>¡La Fecha de Validez debe ser mayor o igual a la fecha actual! </translation>
    </message>
    <message>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>¡No es posible modificar los datos, la cotización está cerrada!</translation>
    </message>
    <message>
        <source>É necessário informar os Prazos! </source>
        <translation>¡Es necesario informar los Plazos! </translation>
    </message>
    <message>
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya Deshecha por Otro Usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>¡Es necesario digitar los valores de los materiales!</translation>
    </message>
    <message>
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya cerrada por Otro Usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>¡Plazo de Pago no encontrado para el Proveedor!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido. Os valores permitidos são &quot;%&quot; e &quot;$&quot; !</source>
        <translation>Tipo de impuesto inválido. ¡Los valores permitidos son &quot;%&quot; y &quot;$&quot;!</translation>
    </message>
    <message>
        <source>A unidade de medida informada não está cadastrada para o material %1!<byte value="xd"/>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>¡La unidad de medida informada no está registrada para el material %1!<byte value="xd"/>Por favor informe una unidad válida o regístrela en el Registro de Materiales, pestaña Compras, grupo Conversión de Unidades!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) rastreado(s) y no se permite insertar un ítem no rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) no rastreado(s) y no se permite insertar un ítem rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>¡No es posible modificar el valor del ítem, pues proviene de un contrato!</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Fechar a tela sem gravar</source>
        <translation>Cerrar la pantalla sin grabar</translation>
    </message>
    <message>
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Digite la justificación para cambiar el ganador de la propuesta de compra</translation>
    </message>
    <message>
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Digite la justificación para informar una cantidad diferente de la solicitada</translation>
    </message>
    <message>
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material %1 ?</source>
        <translation>¿Desea realmente informar una cantidad diferente de la solicitada del material %1 ?</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa!</source>
        <translation>¡Es necesario informar la justificación!</translation>
    </message>
    <message>
        <source>Deseja mudar o vencedor do material %1 ?</source>
        <translation>¿Desea cambiar el ganador del material %1 ?</translation>
    </message>
    <message>
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>La justificación debe tener como minimo 15 caracteres</translation>
    </message>
    <message>
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Digite la justificación por agregar/quitar ganadores en la propuesta de compra</translation>
    </message>
    <message>
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Digite la justificación por informar una cantidad mayor que la solicitada</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>¡Es necesario informar la justificación por agregar/quitar ganadores en el Proceso de Compra!</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>¡Es necesario informar la justificación por informar una cantidad mayor que la solicitada!</translation>
    </message>
    <message>
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡La cancelación de la Determinación del Ganador ya fue hecha por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡El Ganador ya fue determinado por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Os participantes (%1) ainda não encerraram a cotação !</source>
        <translation>¡Los participantes (%1) todavía no cerraron la cotización !</translation>
    </message>
    <message>
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>¿Desea determinar el ganador de este proceso de compra ?</translation>
    </message>
    <message>
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>¿Desea cancelar la determinación del ganador de este proceso de compra ?</translation>
    </message>
    <message>
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>¡Este proveedor no podrá ser el ganador, pues no se digitaron valores para el mismo !</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>¡No se encontró el archivo!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al adjuntar el archivo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Deseja excluir o participante %1 ?</source>
        <translation>¿Desea eliminar el participante %1?</translation>
    </message>
    <message>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Eliminando participante. Por favor, espere...</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>OC</source>
        <translation>OC</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Tipo de Flete</translation>
    </message>
    <message>
        <source>Data Emissão OC</source>
        <translation>Fecha Emisión OC</translation>
    </message>
    <message>
        <source>Previsão Entrega</source>
        <translation>Previsión de Entrega</translation>
    </message>
    <message>
        <source>SubTotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Valor Frete (+)</source>
        <translation>Valor del Flete (+)</translation>
    </message>
    <message>
        <source>Desconto (-)</source>
        <translation>Descuento (-)</translation>
    </message>
    <message>
        <source>Acréscimo (+)</source>
        <translation>Recargo (+)</translation>
    </message>
    <message>
        <source>ICMS (+)</source>
        <translation>ICMS (+)</translation>
    </message>
    <message>
        <source>IPI (+)</source>
        <translation>IPI (+)</translation>
    </message>
    <message>
        <source>ST (+)</source>
        <translation>ST (+)</translation>
    </message>
    <message>
        <source>Total Compra</source>
        <translation>Total de la Compra</translation>
    </message>
    <message>
        <source>Fechamento Cotação de Compra</source>
        <translation>Cierre de Cotización de Compra</translation>
    </message>
    <message>
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Deshacer Cierre</translation>
    </message>
    <message>
        <source>Desfazer Fechamento</source>
        <translation>Deshacer Cierre</translation>
    </message>
    <message>
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Enviar a Aprobación</translation>
    </message>
    <message>
        <source>Enviar para Aprovação</source>
        <translation>Enviar para Aprobación</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Itens Comprados</source>
        <translation>Ítems Comprados</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Fecha de Pago</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor de la Cuota</translation>
    </message>
    <message>
        <source>Vlr. Unit.</source>
        <translation>Vlr. Unit.</translation>
    </message>
    <message>
        <source>%IPI</source>
        <translation>%IPI</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>¡Todas las Órdenes de Compra relacionadas a este proceso serán enviadas para aprobación! ¿Confirma?</translation>
    </message>
    <message>
        <source>Atenção! Ordem de Compra (%1), não confere os valores das parcelas com os valores da compra, total das parcelas (%2), total da compra (%3).</source>
        <translation>¡Atención! Orden de Compra (%1), los valores de las cuotas no coinciden con los valores de la compra, total de las cuotas (%2), total de la compra (%3).</translation>
    </message>
    <message>
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>Este proceso cancelará las órdenes de compra que fueron liberadas para aprobación, ¿desea continuar ?</translation>
    </message>
    <message>
        <source>As ordens de compra deste processo não foram excluídas. O processo continua fechado.</source>
        <translation>Las órdenes de compra de este proceso no fueron eliminadas. El proceso sigue cerrado.</translation>
    </message>
    <message>
        <source>Detalhes Participante</source>
        <translation>Detalles del Participante</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Agrega Participante en la Cotización de Compra</translation>
    </message>
    <message>
        <source>Sugeridos</source>
        <translation>Sugeridos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>P&amp;esquisar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Seleccione al menos un Proveedor</translation>
    </message>
    <message>
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Agregando proveedor(es). Por favor espere...</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor está inactivado en el Sistema. ¡Verifique el Registro de Entidades! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Proveedor no tiene homologación BRC vigente. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Tipo de Material %1 - %2 no está homologado para el proveedor %3 - %4. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡No es posible Cerrar la Compra sin antes Determinar el Ganador! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Esta Compra ya fue reabierta por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Esta Compra ya fue cerrada por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Deseja fechar a compra?</source>
        <translation>¿Desea cerrar la compra?</translation>
    </message>
    <message>
        <source>Deseja reabrir a compra?</source>
        <translation>¿Desea reabrir la compra?</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Condições Pagamento</source>
        <translation>Condiciones de Pago</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Globais</source>
        <translation>Globales</translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation>Descuento(%)</translation>
    </message>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Detalles Condición de Pago</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Incluir Cuota</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Excluir Cuota</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Soma do percentual não deve ultrapassar 100%</source>
        <translation>¡La suma de los porcentajes no debe superar el 100%!</translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>¡Proveedor inexistente o inactivo!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea excluir el registro?</translation>
    </message>
    <message>
        <source>Alterar Vencimentos</source>
        <translation>Cambiar Vencimientos</translation>
    </message>
    <message>
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>¡Atención! No existen Cuotas registradas para la Condición de Pago informada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Condição de Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (%1 dias) nos parâmetros de Compra.</source>
        <translation>¡Atención! El plazo medio de los vencimientos superó el límite de días de tolerancia configurado (%1 días) en los parámetros de Compra.</translation>
    </message>
    <message>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (%1 %) nos parâmetros de Compra.</source>
        <translation>¡Atención! El plazo medio de los vencimientos superó el límite de días de tolerancia configurado (%1 %) en los parámetros de Compra.</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Nome Material</source>
        <translation>Nombre Material</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Aplicación Directa</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Nome Funcionário</source>
        <translation>Nombre Empleado</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Agrega Solicitud a la Cotización de Compra</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>E&amp;mpresa</translation>
    </message>
    <message>
        <source> Família / Grupo </source>
        <translation> Familia / Grupo </translation>
    </message>
    <message>
        <source> Solicitações de Compra Pendentes </source>
        <translation> Solicitudes de Compra Pendientes </translation>
    </message>
    <message>
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Seleccione al menos una Solicitud</translation>
    </message>
    <message>
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Agregando material(es). Por favor espere...</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se permite insertar un ítem rastreado pues existe(n) proveedor(es) con homologación BRC no vigente . Por favor verifique.</translation>
    </message>
    <message>
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>No es posible agregar automáticamente todos los proveedores con contrato, pues supera el límite máximo de 5 proveedores en la cotización. ¡Por favor, agréguelos manualmente!</translation>
    </message>
    <message>
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>Existe proveedor con contrato para este material. Será incluido automáticamente.</translation>
    </message>
    <message>
        <source>Deseja excluir a solicitação?</source>
        <translation>¿Desea excluir la solicitud?</translation>
    </message>
    <message>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>¡La suma de los porcentajes de las cuotas no alcanzó el 100%!</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Aprobadas</translation>
    </message>
    <message>
        <source>Não Aprovadas</source>
        <translation>No Aprobadas</translation>
    </message>
    <message>
        <source>Em Compra</source>
        <translation>En Compra</translation>
    </message>
    <message>
        <source>Compradas</source>
        <translation>Compradas</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Dadas de Baja</translation>
    </message>
    <message>
        <source>Solicitação de Compra</source>
        <translation>Solicitud de Compra</translation>
    </message>
    <message>
        <source>Executar Consulta</source>
        <translation>Ejecutar Consulta</translation>
    </message>
    <message>
        <source>Executar consulta F9</source>
        <translation>Ejecutar consulta F9</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation>Haga clic en el registro y use Ctrl + A para seleccionar las solicitudes</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Nº Solicitação</source>
        <translation>Nº Solicitud</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Obj. de Custo</source>
        <translation>Obj. de Costo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Data Aprovação</source>
        <translation>Fecha Aprobación</translation>
    </message>
    <message>
        <source>Usuário Aprovação</source>
        <translation>Usuario Aprobación</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Dar de baja</translation>
    </message>
    <message>
        <source>Limpar Solicitação(ões)</source>
        <translation>Limpiar Solicitud(es)</translation>
    </message>
    <message>
        <source>Baixar</source>
        <translation>Dar de baja</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Solicitação(ões)</source>
        <translation>Solicitud(es)</translation>
    </message>
    <message>
        <source>&amp;Cancelar baixa</source>
        <translation>&amp;Cancelar baja</translation>
    </message>
    <message>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation>¡¡Tipo seleccionado incorrecto!! Seleccione otro.</translation>
    </message>
    <message>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation>¡Seleccione la(s) solicitud(es) primero!</translation>
    </message>
    <message>
        <source>Lista de solicitações inválida: %1</source>
        <translation>Lista de solicitudes no válida: %1</translation>
    </message>
    <message>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation>¿Desea dar de baja el/los registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Registro(s) não baixado(s)!</source>
        <translation>¡Registro(s) no dado(s) de baja!</translation>
    </message>
    <message>
        <source>Registro(s) baixado(s)!!</source>
        <translation>¡¡Registro(s) dado(s) de baja!!</translation>
    </message>
    <message>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation>¿Desea cancelar la(s) baja(s) de este/estos registro(s)?</translation>
    </message>
    <message>
        <source>Baixa(s) cancelada(s)!</source>
        <translation>¡Baja(s) cancelada(s)!</translation>
    </message>
    <message>
        <source>Registro(s) cancelado(s)!!</source>
        <translation>¡¡Registro(s) cancelado(s)!!</translation>
    </message>
    <message>
        <source>&amp;Detalhe Solicitação</source>
        <translation>&amp;Detalle Solicitud</translation>
    </message>
    <message>
        <source>Últimas &amp;Compras</source>
        <translation>Últimas &amp;Compras</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Nome Arquivo</source>
        <translation>Nombre Archivo</translation>
    </message>
    <message>
        <source>Envia p/ Fornecedor</source>
        <translation>Enviar a Proveedor</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Visualiza Anexo</source>
        <translation>Visualiza Adjunto</translation>
    </message>
    <message>
        <source>Deseja excluir o arquivo?</source>
        <translation>¿Desea eliminar el archivo?</translation>
    </message>
    <message>
        <source>Conta contábil inexistente !</source>
        <translation>¡Cuenta contable inexistente !</translation>
    </message>
    <message>
        <source>Empenho Inexistente !</source>
        <translation>¡Compromiso Inexistente !</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>¡¡Compromiso Desactivado!!</translation>
    </message>
    <message>
        <source>Código conta contábil informado não existe</source>
        <translation>El código de cuenta contable informado no existe</translation>
    </message>
    <message>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Cuenta contable inválida para esta empresa</translation>
    </message>
    <message>
        <source>Conta contábil inválida para o material informado (Material: %1).
Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %2).</source>
        <translation>Cuenta contable inválida para el material informado (Material: %1).
Solo se permitirá el uso de las cuentas contables configuradas en la pestaña &quot;Consumo&quot; del registro del grupo de este material (Grupo: %2).</translation>
    </message>
    <message>
        <source>Objeto de Custo Inexistente !</source>
        <translation>¡Objeto de Costo Inexistente !</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡Objeto de Costo no está Activo!!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>¡No es posible realizar esta operación con un material bloqueado !</translation>
    </message>
    <message>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>¡El material no pertenece al almacén informado, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATENCIÓN: ¡Este material no tiene una unidad de conversión predeterminada !</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>ATENCIÓN: Este material no está liberado para compra.<byte value="xd"/>Por favor póngase en contacto con el Departamento de Compras.</translation>
    </message>
    <message>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATENCIÓN: ¡De acuerdo con la identificación de este material, no está liberado para compra ! </translation>
    </message>
    <message>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation>¡No será posible comprar este material, pues su grupo está desactivado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</translation>
    </message>
    <message>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATENCIÓN: Objeto de costo no informado para el usuario actual. ¡Verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATENCIÓN: ¡El usuario actual no tiene permiso para utilizar el objeto de costo informado !</translation>
    </message>
    <message>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>¡La cantidad debe ser mayor que CERO !</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>¡Objeto de Costo no permitido para esta Cuenta Contable! ¡Verificar Tabla de Prorrateo! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>¡Cuenta Contable inválida, no perteneciente a la empresa o no visible en el Módulo Financiero! ¡Es necesario configurarla en el registro del Plan de Cuentas! </translation>
    </message>
    <message>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation>Ya existen Solicitudes de Compra/Órdenes de Compra pendientes de este material. ¿Realmente desea continuar? </translation>
    </message>
    <message>
        <source>Importar planilha</source>
        <translation>Importar planilla</translation>
    </message>
    <message>
        <source>Imprimir Proposta</source>
        <translation>Imprimir Propuesta</translation>
    </message>
    <message>
        <source>Imprimir a Proposta Compra</source>
        <translation>Imprimir la Propuesta de Compra</translation>
    </message>
    <message>
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Enviar por E-mail la Propuesta de Compra</translation>
    </message>
    <message>
        <source>Enviar Convite</source>
        <translation>Enviar Invitación</translation>
    </message>
    <message>
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Enviar Invitación por E-mail de la Propuesta de Compra</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATENCIÓN: No existe(n) Proveedor(es) Seleccionado(s).</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Detalhes Créditos</source>
        <translation>Detalles Créditos</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do titulo</source>
        <translation>Mostrar detalles del título</translation>
    </message>
    <message>
        <source>&amp;Economia</source>
        <translation>&amp;Ahorro</translation>
    </message>
    <message>
        <source>Economia do Processo</source>
        <translation>Ahorro del Proceso</translation>
    </message>
    <message>
        <source>Enviar Orden(s) de Compra</source>
        <translation>Enviar Orden(es) de Compra</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enviar a(s) orden(s) de compra</source>
        <translation>Enviar la(s) orden(es) de compra</translation>
    </message>
    <message>
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;leccionar Todos</translation>
    </message>
    <message>
        <source>Selecionar todos os fornecedores</source>
        <translation>Seleccionar todos los proveedores</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>¡Es necesario informar el/los proveedor(es) a los que desea enviar la orden de compra !</translation>
    </message>
    <message>
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>¿Desea enviar el E-Mail a todos los proveedores seleccionados ?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el Auto Texto del grupo Orden de Compra, pestaña Compras en los Parámetros de Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se encontró el registro de Proceso de Notificación. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATENCIÓN: No existen datos para el Envío del email. Por favor verifique los parámetros en el Registro de Empresa.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Remitente no fue informado en el registro de Proceso de notificación. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se informó el Auto Texto del grupo Orden de Compra en los Parámetros de Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <source>Arquivo: </source>
        <translation>Archivo: </translation>
    </message>
    <message>
        <source> Processo: </source>
        <translation> Proceso: </translation>
    </message>
    <message>
        <source> Solicitação: </source>
        <translation> Solicitud: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo </source>
        <translation>ATENCIÓN: Cada archivo adjunto deberá tener como máximo </translation>
    </message>
    <message>
        <source> Mb.</source>
        <translation> Mb.</translation>
    </message>
    <message>
        <source>Os Arquivos abaixo não serão anexados.</source>
        <translation>Los Archivos siguientes no serán adjuntados.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATENCIÓN: Error al generar la notificación de email. Por favor intente nuevamente.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
    <message>
        <source>Histórico de Alterações Efetuadas</source>
        <translation>Historial de Modificaciones Efectuadas</translation>
    </message>
    <message>
        <source>Importar Planilha</source>
        <translation>Importar Planilla</translation>
    </message>
    <message>
        <source>Grava os valores da planilha</source>
        <translation>Graba los valores de la planilla</translation>
    </message>
    <message>
        <source>A planilha não altera nenhum valor de %1.</source>
        <translation>La planilla no modifica ningún valor de %1.</translation>
    </message>
    <message>
        <source>Valores que a planilha altera em %1:</source>
        <translation>Valores que la planilla modifica en %1:</translation>
    </message>
    <message>
        <source>Linhas não importadas:</source>
        <translation>Líneas no importadas:</translation>
    </message>
    <message>
        <source>Atual</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Planilha</source>
        <translation>Planilla</translation>
    </message>
    <message>
        <source>Total do item</source>
        <translation>Total del ítem</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>&amp;Historial Modificaciones Materiales</translation>
    </message>
    <message>
        <source>Observações &amp;Proposta</source>
        <translation>Observaciones &amp;Propuesta</translation>
    </message>
    <message>
        <source>Observações &amp;Fornecedor</source>
        <translation>Observaciones P&amp;roveedor</translation>
    </message>
    <message>
        <source>Observações e Histórico - </source>
        <translation>Observaciones e Historial - </translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Factura Entrada</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Código Empresa</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Participante</source>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Qtde Ajustada</source>
        <translation>Cant. Ajustada</translation>
    </message>
    <message>
        <source>Justiticativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <source>Últimas Compras</source>
        <translation>Últimas Compras</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Quantidades Ajustadas</source>
        <translation>Cantidades Ajustadas</translation>
    </message>
    <message>
        <source>Alterar Remessa</source>
        <translation>Modificar Remesa</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Prev. Entrega</source>
        <translation>Prev. Entrega</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Ordem Serviço</source>
        <translation>Orden de Servicio</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Mês atual</source>
        <translation>Mes actual</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Consumo Médio</source>
        <translation>Consumo Promedio</translation>
    </message>
    <message>
        <source>Solicitações Pendentes</source>
        <translation>Solicitudes Pendientes</translation>
    </message>
    <message>
        <source>Ordens Pendentes</source>
        <translation>Órdenes Pendientes</translation>
    </message>
    <message>
        <source>Preço da última compra</source>
        <translation>Precio de la última compra</translation>
    </message>
    <message>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Detalle Solicitud de Compra</translation>
    </message>
    <message>
        <source>Tipo Solicitação</source>
        <translation>Tipo Solicitud</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Prioridade Compra?</source>
        <translation>¿Prioridad Compra?</translation>
    </message>
    <message>
        <source>Classificação Consumo</source>
        <translation>Clasificación Consumo</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto Costo</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Añade Adjunto</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Borra Adjunto</translation>
    </message>
    <message>
        <source>Visualizar Anexo</source>
        <translation>Visualizar Adjunto</translation>
    </message>
    <message>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>Para el material informado, el tipo de Aplicación debe ser Directa.</translation>
    </message>
    <message>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation>¡Atención! La Previsión de Entrega debe ser completada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation>La fecha de solicitud (%1)<byte value="xd"/>no puede ser mayor que la<byte value="xd"/>fecha prevista de entrega (%2).</translation>
    </message>
    <message>
        <source>É necessário informar o Empenho !</source>
        <translation>¡Es necesario informar el Compromiso !</translation>
    </message>
    <message>
        <source>Precisa digitar Solicitante !</source>
        <translation>¡Debe digitar el Solicitante !</translation>
    </message>
    <message>
        <source>Economia: %1 sobre a maior cotação, %2 sobre a média</source>
        <translation>Ahorro: %1 sobre la mayor cotización, %2 sobre el promedio</translation>
    </message>
    <message>
        <source>, %1 sobre a última compra</source>
        <translation>, %1 sobre la última compra</translation>
    </message>
    <message>
        <source>; %1 acima do valor ideal</source>
        <translation>; %1 por encima del valor ideal</translation>
    </message>
    <message>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Consulta e Impresión de Solicitudes de Compra</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Selecionar tudo ...</source>
        <translation>Seleccionar todo ...</translation>
    </message>
    <message>
        <source>Ano Sol.</source>
        <translation>Año Sol.</translation>
    </message>
    <message>
        <source>Nº Sol.</source>
        <translation>Nº Sol.</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>¡La Fecha Inicial o la Fecha Final no puede ser nula !</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final !</translation>
    </message>
    <message>
        <source>É necessário selecionar as solicitações !</source>
        <translation>¡Es necesario seleccionar las solicitudes !</translation>
    </message>
    <message>
        <source>Não Houve Compras no Período de %1 à %2</source>
        <translation>No Hubo Compras en el Período del %1 al %2</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>A planilha não é uma proposta de cotação (COTACAO.XLS) enviada por este sistema.</source>
        <translation>La planilla no es una propuesta de cotización (COTACAO.XLS) enviada por este sistema.</translation>
    </message>
    <message>
        <source>A planilha é a proposta do processo %1, não do processo %2: nada foi importado.</source>
        <translation>La planilla es la propuesta del proceso %1, no del proceso %2: no se importó nada.</translation>
    </message>
    <message>
        <source>A planilha é a proposta do fornecedor %1, não do fornecedor %2 desta coluna: nada foi importado.</source>
        <translation>La planilla es la propuesta del proveedor %1, no del proveedor %2 de esta columna: no se importó nada.</translation>
    </message>
    <message>
        <source>QTDE OFERTADA</source>
        <translation>CANT. OFERTADA</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>VALOR UNITARIO</translation>
    </message>
    <message>
        <source>% IPI</source>
        <translation>% IPI</translation>
    </message>
    <message>
        <source>% ICMS</source>
        <translation>% ICMS</translation>
    </message>
    <message>
        <source>ICMS ST</source>
        <translation>ICMS ST</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <source>PRAZO ENTREGA</source>
        <translation>PLAZO ENTREGA</translation>
    </message>
    <message>
        <source>Linha %1, %2: &quot;%3&quot; não é um valor válido.</source>
        <translation>Línea %1, %2: &quot;%3&quot; no es un valor válido.</translation>
    </message>
    <message>
        <source>Linha %1: o material %2 não está na cotação deste fornecedor.</source>
        <translation>Línea %1: el material %2 no está en la cotización de este proveedor.</translation>
    </message>
    <message>
        <source>Linha %1: o material %2 já foi lido na linha %3.</source>
        <translation>Línea %1: el material %2 ya fue leído en la línea %3.</translation>
    </message>
    <message>
        <source>O material %1 não está mais neste processo.</source>
        <translation>El material %1 ya no está en este proceso.</translation>
    </message>
    <message>
        <source>A cotação deste fornecedor está encerrada: desfaça o encerramento para importar a planilha.</source>
        <translation>La cotización de este proveedor está cerrada: deshaga el cierre para importar la planilla.</translation>
    </message>
    <message>
        <source>Planilhas do Excel 97-2003 (*.xls)</source>
        <translation>Planillas de Excel 97-2003 (*.xls)</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Tel./Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E:</source>
        <translation>CNPJ / I.E:</translation>
    </message>
    <message>
        <source>Processo Compra:</source>
        <translation>Proceso de Compra:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>Inscr. Estadual:</source>
        <translation>Inscr. Estadual:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Tel.:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>e-mail:</source>
        <translation>e-mail:</translation>
    </message>
    <message>
        <source>SEQ</source>
        <translation>SEQ</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>CANT.</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>CÓDIGO INTERNO</source>
        <translation>CÓDIGO INTERNO</translation>
    </message>
    <message>
        <source>VALOR TOTAL</source>
        <translation>VALOR TOTAL</translation>
    </message>
    <message>
        <source>OBSERVAÇÃO</source>
        <translation>OBSERVACIÓN</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
    </message>
    <message>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>Solicitamos propuesta para el suministro de los materiales relacionados a continuación.</translation>
    </message>
    <message>
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Obs: Devolver su propuesta en este mismo impreso.</translation>
    </message>
    <message>
        <source>Data Entrega:</source>
        <translation>Fecha Entrega:</translation>
    </message>
    <message>
        <source>Local de Entrega:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CÓDIGO</translation>
    </message>
    <message>
        <source>INTERNO</source>
        <translation>INTERNO</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>VALOR</translation>
    </message>
    <message>
        <source>UNITÁRIO</source>
        <translation>UNITARIO</translation>
    </message>
    <message>
        <source>IMPOSTO</source>
        <translation>IMPUESTO</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PRAZO</source>
        <translation>PLAZO</translation>
    </message>
    <message>
        <source>ENTREGA</source>
        <translation>ENTREGA</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>OBS:</translation>
    </message>
    <message>
        <source>Condições de Fornecimentos:</source>
        <translation>Condiciones de Suministro:</translation>
    </message>
    <message>
        <source>Pagamento:</source>
        <translation>Pago:</translation>
    </message>
    <message>
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Flete a Cargo de:      (  ) Emisor    (  ) Destinatario    (  ) A Retirar</translation>
    </message>
    <message>
        <source>Entrega Local:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <source>Valor Total:</source>
        <translation>Valor Total:</translation>
    </message>
    <message>
        <source>Prazo Entrega:</source>
        <translation>Plazo de Entrega:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>MATERIAL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>ADJUDICADO</source>
        <translation>ADJUDICADO</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>COTAÇÃO</source>
        <translation>COTIZACIÓN</translation>
    </message>
    <message>
        <source>MÉDIA DAS</source>
        <translation>PROMEDIO DE</translation>
    </message>
    <message>
        <source>COTAÇÕES</source>
        <translation>COTIZACIONES</translation>
    </message>
    <message>
        <source>IDEAL</source>
        <translation>IDEAL</translation>
    </message>
    <message>
        <source>ÚLTIMA</source>
        <translation>ÚLTIMA</translation>
    </message>
    <message>
        <source>COMPRA</source>
        <translation>COMPRA</translation>
    </message>
    <message>
        <source>Maior cotação</source>
        <translation>Mayor cotización</translation>
    </message>
    <message>
        <source>Média das cotações</source>
        <translation>Promedio de las cotizaciones</translation>
    </message>
    <message>
        <source>Última compra</source>
        <translation>Última compra</translation>
    </message>
    <message>
        <source>Valor ideal</source>
        <translation>Valor ideal</translation>
    </message>
    <message>
        <source>Adjudicado</source>
        <translation>Adjudicado</translation>
    </message>
    <message>
        <source>Valores na moeda da empresa</source>
        <translation>Valores en la moneda de la empresa</translation>
    </message>
    <message>
        <source>economia</source>
        <translation>ahorro</translation>
    </message>
    <message>
        <source>O processo ainda não tem vencedor.</source>
        <translation>El proceso todavía no tiene ganador.</translation>
    </message>
    <message>
        <source>Total do processo</source>
        <translation>Total del proceso</translation>
    </message>
    <message>
        <source>Solicitação de Compras</source>
        <translation>Solicitud de Compras</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Data de Necessidade:</source>
        <translation>Fecha de Necesidad:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>ICMS Entrada:</source>
        <translation>ICMS Entrada:</translation>
    </message>
    <message>
        <source>IPI Entrada:</source>
        <translation>IPI Entrada:</translation>
    </message>
    <message>
        <source>ICMS Saída:</source>
        <translation>ICMS Salida:</translation>
    </message>
    <message>
        <source>IPI Saída:</source>
        <translation>IPI Salida:</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumo en los últimos 6 meses</translation>
    </message>
    <message>
        <source>Média de Consumo:</source>
        <translation>Promedio de Consumo:</translation>
    </message>
    <message>
        <source>Est. Mínimo:</source>
        <translation>Stock Mínimo:</translation>
    </message>
    <message>
        <source>Qtd Estoque:</source>
        <translation>Cant. Stock:</translation>
    </message>
    <message>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <source>3 Últimas Compras</source>
        <translation>3 Últimas Compras</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Prev. Ent.</source>
        <translation>Prev. Ent.</translation>
    </message>
    <message>
        <source>Qtd. Req.</source>
        <translation>Cant. Sol.</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Orden de Compra:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>4 Últimas Solicitações</source>
        <translation>4 Últimas Solicitudes</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Observações e Histórico do Processo </source>
        <translation>Observaciones e Historial del Proceso </translation>
    </message>
    <message>
        <source>Histórico Alterações Materiais</source>
        <translation>Historial Modificaciones Materiales</translation>
    </message>
    <message>
        <source>Observações Proposta</source>
        <translation>Observaciones Propuesta</translation>
    </message>
    <message>
        <source>Observações Fornecedor</source>
        <translation>Observaciones Proveedor</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>SEQ.</source>
        <translation>SEQ.</translation>
    </message>
    <message>
        <source>COD. INTERNO</source>
        <translation>COD. INTERNO</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>Faturar para:</source>
        <translation>Facturar a:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / I.E.</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation>Orden de Compra Nº</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>C.P.:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Prazo de Entrega:</source>
        <translation>Plazo de Entrega:</translation>
    </message>
    <message>
        <source>Processo de Compra:</source>
        <translation>Proceso de Compra:</translation>
    </message>
    <message>
        <source>Condições de Pagamento:</source>
        <translation>Condiciones de Pago:</translation>
    </message>
    <message>
        <source>Local Entrega:</source>
        <translation>Lugar de Entrega:</translation>
    </message>
    <message>
        <source>Endereço Entrega:</source>
        <translation>Dirección Entrega:</translation>
    </message>
    <message>
        <source>Bairro Entrega:</source>
        <translation>Barrio Entrega:</translation>
    </message>
    <message>
        <source>Estado Entrega:</source>
        <translation>Estado Entrega:</translation>
    </message>
    <message>
        <source>Município Entrega:</source>
        <translation>Municipio Entrega:</translation>
    </message>
    <message>
        <source>Cep Entrega:</source>
        <translation>C.P. Entrega:</translation>
    </message>
    <message>
        <source>Obj. Custo:</source>
        <translation>Obj. Costo:</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Cuenta Contable:</translation>
    </message>
    <message>
        <source>Empenho:</source>
        <translation>Compromiso:</translation>
    </message>
    <message>
        <source>Aprovado Eletronicamente por:</source>
        <translation>Aprobado Electrónicamente por:</translation>
    </message>
    <message>
        <source>Sub Total:</source>
        <translation>Subtotal:</translation>
    </message>
    <message>
        <source>ICMS:</source>
        <translation>ICMS:</translation>
    </message>
    <message>
        <source>IPI:</source>
        <translation>IPI:</translation>
    </message>
    <message>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>Descontos:</source>
        <translation>Descuentos:</translation>
    </message>
    <message>
        <source>Acréscimos:</source>
        <translation>Recargos:</translation>
    </message>
    <message>
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Orden de Compra Aprobada Electrónicamente por: </translation>
    </message>
    <message>
        <source>Comprador(a):</source>
        <translation>Comprador(a):</translation>
    </message>
    <message>
        <source>Gerente</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>LEER CON ATENCIÓN LAS CONDICIONES GENERALES DE SUMINISTRO</translation>
    </message>
    <message>
        <source>Total USD:</source>
        <translation>Total USD:</translation>
    </message>
    <message>
        <source>Total GS:</source>
        <translation>Total GS:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Dias Vencimento</source>
        <translation>Días Vencimiento</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>¡El Usuario no tiene Permiso para esta Empresa! - ¡Verifique!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>¡Almacén no registrado o inactivo en el Sistema!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATENCIÓN: ¡El almacén %1 no pertenece a la empresa %2, o no pertenece al material %3! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>¡Operación no permitida! ¡Almacén %1 desactivado para el Material %2! ¡Verifique el registro de Materiales!</translation>
    </message>
    <message>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>¡Material no registrado para el almacén informado o no Existente !</translation>
    </message>
    <message>
        <source>Material não Existente !</source>
        <translation>¡Material no Existente !</translation>
    </message>
    <message>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation>El usuario conectado no tiene permiso para solicitar compra de este Material. ¡Verificar permiso &quot;Solicitar Compra&quot; en el registro de grupos de Familia! !</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATENCIÓN: ¡El Material informado no tiene un stock predeterminado registrado !</translation>
    </message>
    <message>
        <source>Material imcompatível com o tipo de solicitação!<byte value="xd"/>Para o tipo de soliticação ESTOQUE, somente serão aceitos materiais de estoque.</source>
        <translation>¡Material incompatible con el tipo de solicitud!<byte value="xd"/>Para el tipo de solicitud STOCK, solo se aceptarán materiales de stock.</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>¡Empleado Inexistente !</translation>
    </message>
    <message>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>¡Orden de Servicio Inexistente o Cerrada!</translation>
    </message>
</context>
<context>
    <name>Creditos</name>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Data Identificação</source>
        <translation>Fecha Identificación</translation>
    </message>
    <message>
        <source>Identificação Crédito Fornecedor</source>
        <translation>Identificación Crédito Proveedor</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibe detalhes do registro corrente</source>
        <translation>Muestra detalles del registro actual</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Ejecuta la consulta</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Identificados</source>
        <translation>Identificados</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>Situação: Pendente, Identificado</source>
        <translation>Situación: Pendiente, Identificado</translation>
    </message>
    <message>
        <source>Situação: Pendente</source>
        <translation>Situación: Pendiente</translation>
    </message>
    <message>
        <source>Situação: Identificado</source>
        <translation>Situación: Identificado</translation>
    </message>
    <message>
        <source> a </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Tipo Baja</translation>
    </message>
    <message>
        <source>Valor Pendente</source>
        <translation>Valor Pendiente</translation>
    </message>
    <message>
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Detalles Crédito Proveedor</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Títulos</translation>
    </message>
    <message>
        <source>&amp;Critério</source>
        <translation>&amp;Criterio</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Número Título</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Dar de baja</translation>
    </message>
    <message>
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Dar de baja(&amp;Detalles)</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Borra</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>ATENCIÓN: ¡El Total neto de los títulos supera el valor del crédito !</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Saldo Abierto</translation>
    </message>
    <message>
        <source>em</source>
        <translation>al</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Detalhes Pagamento</source>
        <translation>Detalles Pago</translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Período: </translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Este título está em moeda estrangeira (%1) e a configuração do sistema não tem a primeira moeda estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que informe %1 como primeira moeda estrangeira e inclua o pagamento de novo.</source>
        <translation>Este título está en moneda extranjera (%1) y la configuración del sistema no tiene la primera moneda extranjera: el pago mezclaría monedas. Pida al responsable de la configuración que informe %1 como primera moneda extranjera e incluya el pago de nuevo.</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abortar</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignorar</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Reintentar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Búsqueda</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Finalizado por</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Clasificar por</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique si el CRITERIO DE SELECCIÓN no tiene errores.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insertar</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
    <message>
        <source>Por favor aguarde. Processanando as informações...</source>
        <translation>Por favor espere. Procesando la información...</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Encontrar</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Vista Previa</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.</source>
        <translation>Se perdió la conexión con la base de datos. Cierre la pantalla y entre nuevamente.</translation>
    </message>
</context>
<context>
    <name>Notificacao</name>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error al generar Adjunto de Notificación. Error: </translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error al generar Notificación. Error: </translation>
    </message>
    <message>
        <source>Notificação</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enviar Notificação</source>
        <translation>Enviar Notificación</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Destinatários</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Adicionar outro e-mail da entidade</source>
        <translation>Añadir otro e-mail de la entidad</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Selecionar o Assunto</source>
        <translation>Seleccionar el Asunto</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Anexar Arquivo</source>
        <translation>Adjuntar Archivo</translation>
    </message>
    <message>
        <source>Remover Anexo</source>
        <translation>Quitar Adjunto</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Arquivo </source>
        <translation>ATENCIÓN: El Archivo </translation>
    </message>
    <message>
        <source> já foi anexado. Por favor verifique.</source>
        <translation> ya fue adjuntado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Deseja Enviar as Notificações?</source>
        <translation>¿Desea Enviar las Notificaciones?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existe(n) destinatario(s) seleccionado(s). Por favor verifique.</translation>
    </message>
    <message>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>¡Notificaciones Generadas con Éxito!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>É Necessário Informar uma Mensagem para a Entidade: </source>
        <translation>Es Necesario Informar un Mensaje para la Entidad: </translation>
    </message>
    <message>
        <source>É Necessário Informar o Remetente para a Entidade: </source>
        <translation>Es Necesario Informar el Remitente para la Entidad: </translation>
    </message>
    <message>
        <source>É Necessário Informar o Assunto para a Entidade: </source>
        <translation>Es Necesario Informar el Asunto para la Entidad: </translation>
    </message>
    <message>
        <source>É Necessário informar o Email para a Entidade: </source>
        <translation>Es Necesario informar el Email para la Entidad: </translation>
    </message>
    <message>
        <source>Email Inválido para a Entidade: </source>
        <translation>Email Inválido para la Entidad: </translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Número inválido: &quot;%1&quot;</source>
        <translation>Número inválido: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A planilha está corrompida: %1.</source>
        <translation>La planilla está dañada: %1.</translation>
    </message>
    <message>
        <source>posição %1 fora do arquivo</source>
        <translation>posición %1 fuera del archivo</translation>
    </message>
    <message>
        <source>registro truncado na posição %1</source>
        <translation>registro truncado en la posición %1</translation>
    </message>
    <message>
        <source>o registro da posição %1 passa do fim do arquivo</source>
        <translation>el registro de la posición %1 pasa del fin del archivo</translation>
    </message>
    <message>
        <source>registro mais curto que seu conteúdo</source>
        <translation>registro más corto que su contenido</translation>
    </message>
    <message>
        <source>texto mais longo que seu registro</source>
        <translation>texto más largo que su registro</translation>
    </message>
    <message>
        <source>caractere partido entre registros</source>
        <translation>carácter partido entre registros</translation>
    </message>
    <message>
        <source>Formato de número longo demais para uma planilha: %1</source>
        <translation>Formato de número demasiado largo para una planilla: %1</translation>
    </message>
    <message>
        <source>O arquivo não é uma planilha do Excel 97-2003 (.xls).</source>
        <translation>El archivo no es una planilla de Excel 97-2003 (.xls).</translation>
    </message>
    <message>
        <source>Não foi possível montar a planilha.</source>
        <translation>No fue posible montar la planilla.</translation>
    </message>
    <message>
        <source>A planilha está corrompida: o conteúdo do arquivo está incompleto.</source>
        <translation>La planilla está dañada: el contenido del archivo está incompleto.</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; não começa onde o índice diz</source>
        <translation>la hoja &quot;%1&quot; no empieza donde el índice dice</translation>
    </message>
    <message>
        <source>o texto %1 não existe na tabela de textos</source>
        <translation>el texto %1 no existe en la tabla de textos</translation>
    </message>
    <message>
        <source>A planilha não está no formato do Excel 97-2003 (BIFF8).</source>
        <translation>La planilla no está en el formato de Excel 97-2003 (BIFF8).</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; sobrepõe outra parte do arquivo</source>
        <translation>la hoja &quot;%1&quot; se superpone a otra parte del archivo</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>No fue posible leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Texto longo demais para uma célula de planilha: %1 caracteres (o máximo é %2).</source>
        <translation>Texto demasiado largo para una celda de planilla: %1 caracteres (el máximo es %2).</translation>
    </message>
    <message>
        <source>Número inválido para uma planilha: %1.</source>
        <translation>Número inválido para una planilla: %1.</translation>
    </message>
    <message>
        <source>Data fora do intervalo de uma planilha: %1.</source>
        <translation>Fecha fuera del intervalo de una planilla: %1.</translation>
    </message>
    <message>
        <source>Coluna fora dos limites de uma planilha: %1.</source>
        <translation>Columna fuera de los límites de una planilla: %1.</translation>
    </message>
    <message>
        <source>Célula fora dos limites de uma planilha: linha %1, coluna %2.</source>
        <translation>Celda fuera de los límites de una planilla: línea %1, columna %2.</translation>
    </message>
    <message>
        <source>Nome de folha de planilha inválido: &quot;%1&quot;.</source>
        <translation>Nombre de hoja de planilla inválido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A planilha já tem uma folha chamada &quot;%1&quot;.</source>
        <translation>La planilla ya tiene una hoja llamada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
</context>
</TS>
