<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>Cotacao</name>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Excluir Participante</source>
        <translation>Remove Participant</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Delivery Place</translation>
    </message>
    <message>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Register Payment Conditions</translation>
    </message>
    <message>
        <source>Alterar Observações</source>
        <translation>Edit Remarks</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>Pick Up</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Existem Créditos...</source>
        <translation>Credits Exist...</translation>
    </message>
    <message>
        <source>Adicionar Vencedor</source>
        <translation>Add Winner</translation>
    </message>
    <message>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Add/Remove Winner</translation>
    </message>
    <message>
        <source>Alterar Vencedor</source>
        <translation>Change Winner</translation>
    </message>
    <message>
        <source>Alterar o vencedor</source>
        <translation>Change the winner</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Avail.</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unit Price</translation>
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
        <translation>Type</translation>
    </message>
    <message>
        <source>Acresc</source>
        <translation>Surch.</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Disc.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Compra de Suprimentos</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Compra de Suprimentos</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Altera</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Exclui</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Permissões</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Permissões</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Localiza um registro</translation>
    </message>
    <message>
        <source>En&amp;viar O.C.</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>En&amp;viar O.C.</translation>
    </message>
    <message>
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Enviar a(s) orden(s) de compra do processo selecionado</translation>
    </message>
    <message>
        <source>Histórico Prorrogação</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Histórico Prorrogação</translation>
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
        <translation>Situação</translation>
    </message>
    <message>
        <source>Pendente</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Pendente</translation>
    </message>
    <message>
        <source>Liberado Aprovação</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Liberado Aprovação</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Aprovado</translation>
    </message>
    <message>
        <source>Reprovado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Reprovado</translation>
    </message>
    <message>
        <source>Aguardando Recebimento</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Aguardando Recebimento</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Baixadas</translation>
    </message>
    <message>
        <source>Ano</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Mês</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Processo</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Descrição</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Redespacho</translation>
    </message>
    <message>
        <source>Abertura</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Abertura</translation>
    </message>
    <message>
        <source>Cotações</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Cotações</translation>
    </message>
    <message>
        <source>Usuário</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Local Entrega</translation>
    </message>
    <message>
        <source>Orden(s) Compra</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Orden(s) Compra</translation>
    </message>
    <message>
        <source>Histórico de Prorrogação do processo selecionado</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Histórico de Prorrogação do processo selecionado</translation>
    </message>
    <message>
        <source>Empresa sem parâmetros de materiais</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Empresa sem parâmetros de materiais</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <comment>TF_CotacaoCompra</comment>
        <translation>Erro ao comunicar com o servidor referente ao Processo WEB!</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Delivery Term</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validity</translation>
    </message>
    <message>
        <source>Prazo Pagamento</source>
        <translation>Payment Term</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Freight Paid By</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Freight Amount</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Sending Format</translation>
    </message>
    <message>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Loading data. Please wait...</translation>
    </message>
    <message>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Supply Purchase Details</translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Atualiza Tela</source>
        <translation>Refresh the Screen</translation>
    </message>
    <message>
        <source>Enviar Convites</source>
        <translation>Send Invitations</translation>
    </message>
    <message>
        <source>Enviar convites da orden de compra </source>
        <translation>Send the invitations of the purchase order </translation>
    </message>
    <message>
        <source>Processo Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <translation>Reshipment</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Inicio dos Fornecedores</source>
        <translation>First Suppliers</translation>
    </message>
    <message>
        <source>Incluir Solicitação</source>
        <translation>Add Request</translation>
    </message>
    <message>
        <source>Excluir Solicitação</source>
        <translation>Remove Request</translation>
    </message>
    <message>
        <source>Incluir Participante</source>
        <translation>Add Participant</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Valor Ideal</source>
        <translation>Ideal Price</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Printed</translation>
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
        <translation>Released for price entry</translation>
    </message>
    <message>
        <source>Cotação encerrada</source>
        <translation>Quotation closed</translation>
    </message>
    <message>
        <source>Fornecedor finalizou digitação</source>
        <translation>Supplier finished the entry</translation>
    </message>
    <message>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Undo Quotation Closing</translation>
    </message>
    <message>
        <source>Encerrar Cotação</source>
        <translation>Close Quotation</translation>
    </message>
    <message>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Get Winner</translation>
    </message>
    <message>
        <source>Limpar Venced&amp;or</source>
        <translation>Clear Winne&amp;r</translation>
    </message>
    <message>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reopen Purchase</translation>
    </message>
    <message>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Close Purchase</translation>
    </message>
    <message>
        <source> maior que o ideal</source>
        <translation> above the ideal</translation>
    </message>
    <message>
        <source> menor que o ideal</source>
        <translation> below the ideal</translation>
    </message>
    <message>
        <source>Código: </source>
        <translation>Code: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Description: </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Requester: </translation>
    </message>
    <message>
        <source>Marca Solicitada: </source>
        <translation>Requested Brand: </translation>
    </message>
    <message>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>The Validity Date must not be before today! </translation>
    </message>
    <message>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>The data cannot be changed: the quotation is closed!</translation>
    </message>
    <message>
        <source>É necessário informar os Prazos! </source>
        <translation>The Terms must be entered! </translation>
    </message>
    <message>
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already undone by another user! Please leave and enter this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>The prices of the materials must be entered!</translation>
    </message>
    <message>
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>Quotation already closed by another user! Please leave and enter this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>Payment term not found for the supplier!</translation>
    </message>
    <message>
        <source>Tipo imposto inválido. Os valores permitidos são &quot;%&quot; e &quot;$&quot; !</source>
        <translation>Invalid tax type. The allowed values are &quot;%&quot; and &quot;$&quot;!</translation>
    </message>
    <message>
        <source>A unidade de medida informada não está cadastrada para o material %1!<byte value="xd"/>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>The unit of measure entered is not registered for material %1!<byte value="xd"/>Please enter a valid unit or register it in the Materials Register, Purchases tab, Unit Conversion group!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are traced items already and an untraced item may not be added. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>ATTENTION! There are untraced items already and a traced item may not be added. Please check.</translation>
    </message>
    <message>
        <source>Não é possivel alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>The price of the item cannot be changed: it comes from a contract!</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Save and close the window</translation>
    </message>
    <message>
        <source>Fechar a tela sem gravar</source>
        <translation>Close the window without saving</translation>
    </message>
    <message>
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Type the justification for changing the winner of the purchase proposal</translation>
    </message>
    <message>
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Type the justification for a quantity other than the requested one</translation>
    </message>
    <message>
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material %1 ?</source>
        <translation>Do you really want to enter a quantity other than the requested one for material %1 ?</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa!</source>
        <translation>The justification is required!</translation>
    </message>
    <message>
        <source>Deseja mudar o vencedor do material %1 ?</source>
        <translation>Do you want to change the winner of material %1 ?</translation>
    </message>
    <message>
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
    <message>
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>The justification must have at least 15 characters</translation>
    </message>
    <message>
        <source>Vencedores</source>
        <translation>Winners</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Type the justification for adding/removing winners in the purchase proposal</translation>
    </message>
    <message>
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Type the justification for a quantity greater than the requested one</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>The justification for adding/removing winners in the Purchase Process is required!</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>The justification for a quantity greater than the requested one is required!</translation>
    </message>
    <message>
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The winner determination has already been cancelled by another user! Please leave and enter this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The winner has already been determined by another user! Please leave and enter this Purchase Process again to refresh your screen! </translation>
    </message>
    <message>
        <source>Os participantes (%1) ainda não encerraram a cotação !</source>
        <translation>The participants (%1) have not closed their quotation yet !</translation>
    </message>
    <message>
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>Do you want to determine the winner of this purchase process ?</translation>
    </message>
    <message>
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>Do you want to cancel the winner determination of this purchase process ?</translation>
    </message>
    <message>
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>This supplier cannot be the winner, as no values were typed for it !</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>The file was not found!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error attaching the file. Please check.</translation>
    </message>
    <message>
        <source>Deseja excluir o participante %1 ?</source>
        <translation>Do you want to remove the participant %1?</translation>
    </message>
    <message>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Removing participant. Please wait...</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>OC</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Tipo Frete</source>
        <translation>Freight Type</translation>
    </message>
    <message>
        <source>Data Emissão OC</source>
        <translation>PO Issue Date</translation>
    </message>
    <message>
        <source>Previsão Entrega</source>
        <translation>Expected Delivery</translation>
    </message>
    <message>
        <source>SubTotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Valor Frete (+)</source>
        <translation>Freight (+)</translation>
    </message>
    <message>
        <source>Desconto (-)</source>
        <translation>Discount (-)</translation>
    </message>
    <message>
        <source>Acréscimo (+)</source>
        <translation>Surcharge (+)</translation>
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
        <translation>Purchase Total</translation>
    </message>
    <message>
        <source>Fechamento Cotação de Compra</source>
        <translation>Purchase Quotation Closing</translation>
    </message>
    <message>
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Undo Closing</translation>
    </message>
    <message>
        <source>Desfazer Fechamento</source>
        <translation>Undo Closing</translation>
    </message>
    <message>
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Send for Approval</translation>
    </message>
    <message>
        <source>Enviar para Aprovação</source>
        <translation>Send for Approval</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Payment Condition</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Itens Comprados</source>
        <translation>Items Bought</translation>
    </message>
    <message>
        <source>Data Pagamento</source>
        <translation>Payment Date</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Installment Amount</translation>
    </message>
    <message>
        <source>Vlr. Unit.</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>%IPI</source>
        <translation>%IPI</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>All Purchase Orders of this process will be sent for approval! Confirm?</translation>
    </message>
    <message>
        <source>Atenção! Ordem de Compra (%1), não confere os valores das parcelas com os valores da compra, total das parcelas (%2), total da compra (%3).</source>
        <translation>Attention! Purchase Order (%1): the installments do not match the purchase amounts, installments total (%2), purchase total (%3).</translation>
    </message>
    <message>
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>This will cancel the purchase orders released for approval, do you want to continue ?</translation>
    </message>
    <message>
        <source>As ordens de compra deste processo não foram excluídas. O processo continua fechado.</source>
        <translation>The purchase orders of this process were not deleted. The process stays closed.</translation>
    </message>
    <message>
        <source>Detalhes Participante</source>
        <translation>Participant Details</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Add Participant to the Purchase Quotation</translation>
    </message>
    <message>
        <source>Sugeridos</source>
        <translation>Suggested</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>All</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>P&amp;esquisar</source>
        <translation>S&amp;earch</translation>
    </message>
    <message>
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Select at least one Supplier</translation>
    </message>
    <message>
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Adding supplier(s). Please wait...</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>Attention! This Supplier is inactive in the System. Check the Entity Register! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>ATTENTION! The Supplier has no BRC approval in force. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Material %1 - %2 não está homologado para o fornecedor %3 - %4. Por favor verifique.</source>
        <translation>ATTENTION! Material Type %1 - %2 is not approved for supplier %3 - %4. Please check.</translation>
    </message>
    <message>
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>The Purchase cannot be Closed before the Winner is Determined! Please leave and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>This Purchase was already reopened by another user! Please leave and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <source>Esta Compra já foi fechada por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>This Purchase was already closed by another user! Please leave and enter this Purchase Process again to Refresh your screen! </translation>
    </message>
    <message>
        <source>Deseja fechar a compra?</source>
        <translation>Do you want to close the purchase?</translation>
    </message>
    <message>
        <source>Deseja reabrir a compra?</source>
        <translation>Do you want to reopen the purchase?</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Condições Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Globais</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation>Discount(%)</translation>
    </message>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation>Payment Term Details</translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation>Installments</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Add Installment</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Delete Installment</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Soma do percentual não deve ultrapassar 100%</source>
        <translation>The sum of the percentages must not exceed 100%</translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation>Supplier does not exist or is inactive!</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Alterar Vencimentos</source>
        <translation>Change Due Dates</translation>
    </message>
    <message>
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>Attention! The payment term given has no installments. Please check!</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Condição de Pagamento</source>
        <translation>Payment Term</translation>
    </message>
    <message>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (%1 dias) nos parâmetros de Compra.</source>
        <translation>Attention! The average due-date term exceeded the tolerance set in the Purchase parameters (%1 days).</translation>
    </message>
    <message>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (%1 %) nos parâmetros de Compra.</source>
        <translation>Attention! The average due-date term exceeded the tolerance set in the Purchase parameters (%1 %).</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Nome Material</source>
        <translation>Material Name</translation>
    </message>
    <message>
        <source>Aplicação Direta</source>
        <translation>Direct Use</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Nome Funcionário</source>
        <translation>Employee Name</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Internal Use</translation>
    </message>
    <message>
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Add Request to the Purchase Quotation</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>E&amp;mpresa</source>
        <translation>Co&amp;mpany</translation>
    </message>
    <message>
        <source> Família / Grupo </source>
        <translation> Family / Group </translation>
    </message>
    <message>
        <source> Solicitações de Compra Pendentes </source>
        <translation> Pending Purchase Requests </translation>
    </message>
    <message>
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Select at least one Request</translation>
    </message>
    <message>
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Adding material(s). Please wait...</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>ATTENTION! A traced item may not be added as there are supplier(s) without a BRC approval in force . Please check.</translation>
    </message>
    <message>
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>The suppliers with a contract cannot all be added automatically, as that exceeds the limit of 5 suppliers in the quotation. Please add them manually!</translation>
    </message>
    <message>
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>There is a supplier with a contract for this material. It will be added automatically.</translation>
    </message>
    <message>
        <source>Deseja excluir a solicitação?</source>
        <translation>Do you want to remove the request?</translation>
    </message>
    <message>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation>The installments&apos; percentages do not add up to 100%</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <source>Aprovadas</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Não Aprovadas</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <source>Em Compra</source>
        <translation>Being Purchased</translation>
    </message>
    <message>
        <source>Compradas</source>
        <translation>Purchased</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Written Off</translation>
    </message>
    <message>
        <source>Solicitação de Compra</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <source>Executar Consulta</source>
        <translation>Run Query</translation>
    </message>
    <message>
        <source>Executar consulta F9</source>
        <translation>Run query F9</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>Clique no registro e utilize Ctrl + A para seleção das solicitações</source>
        <translation>Click the record and use Ctrl + A to select the requests</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>Nº Solicitação</source>
        <translation>Request No.</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Obj. de Custo</source>
        <translation>Cost Obj.</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Data Aprovação</source>
        <translation>Approval Date</translation>
    </message>
    <message>
        <source>Usuário Aprovação</source>
        <translation>Approving User</translation>
    </message>
    <message>
        <source>Empenho</source>
        <translation>Commitment</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Write off</translation>
    </message>
    <message>
        <source>Limpar Solicitação(ões)</source>
        <translation>Clear Request(s)</translation>
    </message>
    <message>
        <source>Baixar</source>
        <translation>Write off</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Solicitação(ões)</source>
        <translation>Request(s)</translation>
    </message>
    <message>
        <source>&amp;Cancelar baixa</source>
        <translation>&amp;Cancel write-off</translation>
    </message>
    <message>
        <source>Tipo selecionado incorreto!! Selecione outro.</source>
        <translation>Wrong type selected!! Select another.</translation>
    </message>
    <message>
        <source>Selecione a(s) solicitação(ões) primeiro!</source>
        <translation>Select the request(s) first!</translation>
    </message>
    <message>
        <source>Lista de solicitações inválida: %1</source>
        <translation>Invalid request list: %1</translation>
    </message>
    <message>
        <source>Deseja baixar o(s) registro(s) selecionado(s) ?</source>
        <translation>Do you want to write off the selected record(s)?</translation>
    </message>
    <message>
        <source>Registro(s) não baixado(s)!</source>
        <translation>Record(s) not written off!</translation>
    </message>
    <message>
        <source>Registro(s) baixado(s)!!</source>
        <translation>Record(s) written off!!</translation>
    </message>
    <message>
        <source>Deseja cancelar a(s) baixa(s) deste(s) registro(s) ?</source>
        <translation>Do you want to cancel the write-off of these record(s)?</translation>
    </message>
    <message>
        <source>Baixa(s) cancelada(s)!</source>
        <translation>Write-off(s) cancelled!</translation>
    </message>
    <message>
        <source>Registro(s) cancelado(s)!!</source>
        <translation>Record(s) cancelled!!</translation>
    </message>
    <message>
        <source>&amp;Detalhe Solicitação</source>
        <translation>Request &amp;Detail</translation>
    </message>
    <message>
        <source>Últimas &amp;Compras</source>
        <translation>Last &amp;Purchases</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Nome Arquivo</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Envia p/ Fornecedor</source>
        <translation>Send to Supplier</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Visualiza Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <source>Deseja excluir o arquivo?</source>
        <translation>Do you want to delete the file?</translation>
    </message>
    <message>
        <source>Conta contábil inexistente !</source>
        <translation>Ledger account does not exist !</translation>
    </message>
    <message>
        <source>Empenho Inexistente !</source>
        <translation>Commitment Does Not Exist !</translation>
    </message>
    <message>
        <source>Empenho Desativado!!</source>
        <translation>Commitment Deactivated!!</translation>
    </message>
    <message>
        <source>Código conta contábil informado não existe</source>
        <translation>The ledger account code entered does not exist</translation>
    </message>
    <message>
        <source>Conta contábil inválida para esta empresa</source>
        <translation>Invalid ledger account for this company</translation>
    </message>
    <message>
        <source>Conta contábil inválida para o material informado (Material: %1).
Só serão permitidas o uso das contas contábeis configuradas na aba &quot;Consumo&quot; do cadastro do grupo deste material(Grupo: %2).</source>
        <translation>Invalid ledger account for the material entered (Material: %1).
Only the ledger accounts configured in the &quot;Consumption&quot; tab of the register of this material&apos;s group may be used (Group: %2).</translation>
    </message>
    <message>
        <source>Objeto de Custo Inexistente !</source>
        <translation>Cost Object Does Not Exist !</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost Object Is Not Active!!</translation>
    </message>
    <message>
        <source>Não é possível realizar esta operação com um material bloqueado !</source>
        <translation>This operation cannot be performed with a blocked material !</translation>
    </message>
    <message>
        <source>Material não pertence ao almoxarifado informado, verifique!</source>
        <translation>The material does not belong to the warehouse entered, please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não possui uma unidade conversão default !</source>
        <translation>ATTENTION: This material has no default conversion unit !</translation>
    </message>
    <message>
        <source>ATENÇÃO: Este material não está liberado para compra.<byte value="xd"/>Por favor entre em contato com o Departamento de Compras.</source>
        <translation>ATTENTION: This material is not released for purchase.<byte value="xd"/>Please contact the Purchasing Department.</translation>
    </message>
    <message>
        <source>ATENÇÃO: De acordo com a identificação deste material, ele não está liberado para compra ! </source>
        <translation>ATTENTION: According to the identification of this material, it is not released for purchase ! </translation>
    </message>
    <message>
        <source>Não será possível comprar este material, pois o grupo do mesmo está desativado! <byte value="xd"/>(FAMILIA = %1 - %2; GRUPO = %3 - %4)</source>
        <translation>This material cannot be purchased, as its group is deactivated! <byte value="xd"/>(FAMILY = %1 - %2; GROUP = %3 - %4)</translation>
    </message>
    <message>
        <source>ATENÇÃO: Objeto de custo não informado para o usuário corrente. Verifique!</source>
        <translation>ATTENTION: No cost object entered for the current user. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O usuário corrente não tem permissão para utilizar o objeto custo informado !</source>
        <translation>ATTENTION: The current user is not allowed to use the cost object entered !</translation>
    </message>
    <message>
        <source>A quantidade deve ser maior ZERO !</source>
        <translation>The quantity must be greater than ZERO !</translation>
    </message>
    <message>
        <source>Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! </source>
        <translation>Cost Object not allowed for this Ledger Account! Check the Apportionment Table! </translation>
    </message>
    <message>
        <source>Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! </source>
        <translation>Invalid Ledger Account: it does not belong to the company or is not visible in the Financial Module! It must be configured in the Chart of Accounts register! </translation>
    </message>
    <message>
        <source>Já existem Solicitações de Compra/Ordens de Compra pendentes deste material. Realmente deseja continuar? </source>
        <translation>There are already pending Purchase Requests/Purchase Orders for this material. Do you really want to continue? </translation>
    </message>
    <message>
        <source>Importar planilha</source>
        <translation>Import spreadsheet</translation>
    </message>
    <message>
        <source>Imprimir Proposta</source>
        <translation>Print Proposal</translation>
    </message>
    <message>
        <source>Imprimir a Proposta Compra</source>
        <translation>Print the Purchase Proposal</translation>
    </message>
    <message>
        <source>Enviar Proposta</source>
        <translation>Send Proposal</translation>
    </message>
    <message>
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Send the Purchase Proposal by E-mail</translation>
    </message>
    <message>
        <source>Enviar Convite</source>
        <translation>Send Invitation</translation>
    </message>
    <message>
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Send the Purchase Proposal Invitation by E-mail</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATTENTION: No Supplier Selected.</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Detalhes Créditos</source>
        <translation>Credit Details</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibir detalhes do titulo</source>
        <translation>Show the bill details</translation>
    </message>
    <message>
        <source>&amp;Economia</source>
        <translation>&amp;Savings</translation>
    </message>
    <message>
        <source>Economia do Processo</source>
        <translation>Process Savings</translation>
    </message>
    <message>
        <source>Enviar Orden(s) de Compra</source>
        <translation>Send Purchase Order(s)</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar a(s) orden(s) de compra</source>
        <translation>Send the purchase order(s)</translation>
    </message>
    <message>
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;lect All</translation>
    </message>
    <message>
        <source>Selecionar todos os fornecedores</source>
        <translation>Select all suppliers</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>The supplier(s) to send the purchase order to must be entered !</translation>
    </message>
    <message>
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>Do you want to send the E-Mail to all selected suppliers ?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group, Purchases tab, in the Materials Parameters was not entered. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi encontrado o cadastro de Processo de Notificação. Por favor verifique.</source>
        <translation>ATTENTION! The Notification Process register was not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATTENTION: There is no data for sending the email. Please check the parameters in the Company Register.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>ATTENTION! The Sender was not entered in the Notification Process register. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>ATTENTION! The Auto Text of the Purchase Order group in the Materials Parameters was not entered. Please check.</translation>
    </message>
    <message>
        <source>Arquivo: </source>
        <translation>File: </translation>
    </message>
    <message>
        <source> Processo: </source>
        <translation> Process: </translation>
    </message>
    <message>
        <source> Solicitação: </source>
        <translation> Request: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo </source>
        <translation>ATTENTION: Each attached file must have at most </translation>
    </message>
    <message>
        <source> Mb.</source>
        <translation> Mb.</translation>
    </message>
    <message>
        <source>Os Arquivos abaixo não serão anexados.</source>
        <translation>The Files below will not be attached.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATTENTION: Error generating the email notification. Please try again.</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
    <message>
        <source>Histórico de Alterações Efetuadas</source>
        <translation>History of Changes Made</translation>
    </message>
    <message>
        <source>Importar Planilha</source>
        <translation>Import Spreadsheet</translation>
    </message>
    <message>
        <source>Grava os valores da planilha</source>
        <translation>Saves the spreadsheet values</translation>
    </message>
    <message>
        <source>A planilha não altera nenhum valor de %1.</source>
        <translation>The spreadsheet does not change any value of %1.</translation>
    </message>
    <message>
        <source>Valores que a planilha altera em %1:</source>
        <translation>Values the spreadsheet changes in %1:</translation>
    </message>
    <message>
        <source>Linhas não importadas:</source>
        <translation>Lines not imported:</translation>
    </message>
    <message>
        <source>Atual</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>Planilha</source>
        <translation>Spreadsheet</translation>
    </message>
    <message>
        <source>Total do item</source>
        <translation>Item total</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>Material Change &amp;History</translation>
    </message>
    <message>
        <source>Observações &amp;Proposta</source>
        <translation>&amp;Proposal Remarks</translation>
    </message>
    <message>
        <source>Observações &amp;Fornecedor</source>
        <translation>&amp;Supplier Remarks</translation>
    </message>
    <message>
        <source>Observações e Histórico - </source>
        <translation>Remarks and History - </translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Incoming Invoice</translation>
    </message>
    <message>
        <source>Código Empresa</source>
        <translation>Company Code</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Participante</source>
        <translation>Participant</translation>
    </message>
    <message>
        <source>Qtde Ajustada</source>
        <translation>Adjusted Qty</translation>
    </message>
    <message>
        <source>Justiticativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Detalhes</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Requested Qty</translation>
    </message>
    <message>
        <source>Últimas Compras</source>
        <translation>Last Purchases</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Quantidades Ajustadas</source>
        <translation>Adjusted Quantities</translation>
    </message>
    <message>
        <source>Alterar Remessa</source>
        <translation>Change Shipment</translation>
    </message>
    <message>
        <source>Familia</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Prev. Entrega</source>
        <translation>Exp. Delivery</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Ordem Serviço</source>
        <translation>Service Order</translation>
    </message>
    <message>
        <source>Mínimo</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Máximo</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Mês atual</source>
        <translation>Current month</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Consumo Médio</source>
        <translation>Average Consumption</translation>
    </message>
    <message>
        <source>Solicitações Pendentes</source>
        <translation>Pending Requests</translation>
    </message>
    <message>
        <source>Ordens Pendentes</source>
        <translation>Pending Orders</translation>
    </message>
    <message>
        <source>Preço da última compra</source>
        <translation>Last purchase price</translation>
    </message>
    <message>
        <source>Detalhe Solicitação de Compra</source>
        <translation>Purchase Request Detail</translation>
    </message>
    <message>
        <source>Tipo Solicitação</source>
        <translation>Request Type</translation>
    </message>
    <message>
        <source>Geral</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Anexos</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Prioridade Compra?</source>
        <translation>Purchase Priority?</translation>
    </message>
    <message>
        <source>Classificação Consumo</source>
        <translation>Consumption Class</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Adiciona Anexo</source>
        <translation>Add Attachment</translation>
    </message>
    <message>
        <source>Exclui Anexo</source>
        <translation>Delete Attachment</translation>
    </message>
    <message>
        <source>Visualizar Anexo</source>
        <translation>View Attachment</translation>
    </message>
    <message>
        <source>Para o material informado, o tipo de Aplicação deve ser Direta.</source>
        <translation>For the material entered, the Use type must be Direct.</translation>
    </message>
    <message>
        <source>Atenção! A Previsão de Entrega deve ser preenchida. Por favor, verifique!</source>
        <translation>Attention! The Expected Delivery must be filled in. Please check!</translation>
    </message>
    <message>
        <source>A data de solicitação (%1)<byte value="xd"/>não pode ser maior do que a<byte value="xd"/>data prevista para entrega (%2).</source>
        <translation>The request date (%1)<byte value="xd"/>cannot be later than the<byte value="xd"/>expected delivery date (%2).</translation>
    </message>
    <message>
        <source>É necessário informar o Empenho !</source>
        <translation>The Commitment must be entered !</translation>
    </message>
    <message>
        <source>Precisa digitar Solicitante !</source>
        <translation>The Requester must be typed !</translation>
    </message>
    <message>
        <source>Economia: %1 sobre a maior cotação, %2 sobre a média</source>
        <translation>Savings: %1 over the highest quotation, %2 over the average</translation>
    </message>
    <message>
        <source>, %1 sobre a última compra</source>
        <translation>, %1 over the last purchase</translation>
    </message>
    <message>
        <source>; %1 acima do valor ideal</source>
        <translation>; %1 above the ideal price</translation>
    </message>
    <message>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Purchase Request Query and Printing</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Selecionar tudo ...</source>
        <translation>Select all ...</translation>
    </message>
    <message>
        <source>Ano Sol.</source>
        <translation>Req. Year</translation>
    </message>
    <message>
        <source>Nº Sol.</source>
        <translation>Req. No.</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>Start Date or End Date cannot be empty !</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>Start Date cannot be after End Date !</translation>
    </message>
    <message>
        <source>É necessário selecionar as solicitações !</source>
        <translation>The requests must be selected !</translation>
    </message>
    <message>
        <source>Não Houve Compras no Período de %1 à %2</source>
        <translation>There Were No Purchases in the Period from %1 to %2</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>A planilha não é uma proposta de cotação (COTACAO.XLS) enviada por este sistema.</source>
        <translation>The spreadsheet is not a quotation proposal (COTACAO.XLS) sent by this system.</translation>
    </message>
    <message>
        <source>A planilha é a proposta do processo %1, não do processo %2: nada foi importado.</source>
        <translation>The spreadsheet is the proposal of process %1, not of process %2: nothing was imported.</translation>
    </message>
    <message>
        <source>A planilha é a proposta do fornecedor %1, não do fornecedor %2 desta coluna: nada foi importado.</source>
        <translation>The spreadsheet is the proposal of supplier %1, not of supplier %2 of this column: nothing was imported.</translation>
    </message>
    <message>
        <source>QTDE OFERTADA</source>
        <translation>OFFERED QTY</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>UNIT PRICE</translation>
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
        <translation>BRAND</translation>
    </message>
    <message>
        <source>PRAZO ENTREGA</source>
        <translation>DELIVERY TERM</translation>
    </message>
    <message>
        <source>Linha %1, %2: &quot;%3&quot; não é um valor válido.</source>
        <translation>Line %1, %2: &quot;%3&quot; is not a valid value.</translation>
    </message>
    <message>
        <source>Linha %1: o material %2 não está na cotação deste fornecedor.</source>
        <translation>Line %1: material %2 is not in this supplier&apos;s quotation.</translation>
    </message>
    <message>
        <source>Linha %1: o material %2 já foi lido na linha %3.</source>
        <translation>Line %1: material %2 was already read on line %3.</translation>
    </message>
    <message>
        <source>O material %1 não está mais neste processo.</source>
        <translation>Material %1 is no longer in this process.</translation>
    </message>
    <message>
        <source>A cotação deste fornecedor está encerrada: desfaça o encerramento para importar a planilha.</source>
        <translation>This supplier&apos;s quotation is closed: undo the closing to import the spreadsheet.</translation>
    </message>
    <message>
        <source>Planilhas do Excel 97-2003 (*.xls)</source>
        <translation>Excel 97-2003 Spreadsheets (*.xls)</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Phone/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E:</source>
        <translation>CNPJ / I.E:</translation>
    </message>
    <message>
        <source>Processo Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>CNPJ:</translation>
    </message>
    <message>
        <source>Inscr. Estadual:</source>
        <translation>State Reg.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>City:</translation>
    </message>
    <message>
        <source>Vendedor(a):</source>
        <translation>Salesperson:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Phone:</translation>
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
        <translation>PRODUCT</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>QTY</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>CÓDIGO INTERNO</source>
        <translation>INTERNAL CODE</translation>
    </message>
    <message>
        <source>VALOR TOTAL</source>
        <translation>TOTAL AMOUNT</translation>
    </message>
    <message>
        <source>OBSERVAÇÃO</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>Please send us a proposal for the supply of the materials listed below.</translation>
    </message>
    <message>
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Note: Return your proposal on this same form.</translation>
    </message>
    <message>
        <source>Data Entrega:</source>
        <translation>Delivery Date:</translation>
    </message>
    <message>
        <source>Local de Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <source>CÓDIGO</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>INTERNO</source>
        <translation>INTERNAL</translation>
    </message>
    <message>
        <source>VALOR</source>
        <translation>VALUE</translation>
    </message>
    <message>
        <source>UNITÁRIO</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>IMPOSTO</source>
        <translation>TAX</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>PRAZO</source>
        <translation>TERM</translation>
    </message>
    <message>
        <source>ENTREGA</source>
        <translation>DELIVERY</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>OBS:</source>
        <translation>NOTE:</translation>
    </message>
    <message>
        <source>Condições de Fornecimentos:</source>
        <translation>Supply Conditions:</translation>
    </message>
    <message>
        <source>Pagamento:</source>
        <translation>Payment:</translation>
    </message>
    <message>
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Freight Paid By:      (  ) Sender    (  ) Recipient    (  ) Pick Up</translation>
    </message>
    <message>
        <source>Entrega Local:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Freight:</translation>
    </message>
    <message>
        <source>Valor Total:</source>
        <translation>Total Amount:</translation>
    </message>
    <message>
        <source>Prazo Entrega:</source>
        <translation>Delivery Term:</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>MATERIAL</source>
        <translation>MATERIAL</translation>
    </message>
    <message>
        <source>ADJUDICADO</source>
        <translation>AWARDED</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>HIGHEST</translation>
    </message>
    <message>
        <source>COTAÇÃO</source>
        <translation>QUOTATION</translation>
    </message>
    <message>
        <source>MÉDIA DAS</source>
        <translation>AVERAGE OF</translation>
    </message>
    <message>
        <source>COTAÇÕES</source>
        <translation>QUOTATIONS</translation>
    </message>
    <message>
        <source>IDEAL</source>
        <translation>IDEAL</translation>
    </message>
    <message>
        <source>ÚLTIMA</source>
        <translation>LAST</translation>
    </message>
    <message>
        <source>COMPRA</source>
        <translation>PURCHASE</translation>
    </message>
    <message>
        <source>Maior cotação</source>
        <translation>Highest quotation</translation>
    </message>
    <message>
        <source>Média das cotações</source>
        <translation>Average of the quotations</translation>
    </message>
    <message>
        <source>Última compra</source>
        <translation>Last purchase</translation>
    </message>
    <message>
        <source>Valor ideal</source>
        <translation>Ideal price</translation>
    </message>
    <message>
        <source>Adjudicado</source>
        <translation>Awarded</translation>
    </message>
    <message>
        <source>Valores na moeda da empresa</source>
        <translation>Amounts in the company currency</translation>
    </message>
    <message>
        <source>economia</source>
        <translation>savings</translation>
    </message>
    <message>
        <source>O processo ainda não tem vencedor.</source>
        <translation>The process has no winner yet.</translation>
    </message>
    <message>
        <source>Total do processo</source>
        <translation>Process total</translation>
    </message>
    <message>
        <source>Solicitação de Compras</source>
        <translation>Purchase Request</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Data de Necessidade:</source>
        <translation>Date Needed:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>ICMS Entrada:</source>
        <translation>Incoming ICMS:</translation>
    </message>
    <message>
        <source>IPI Entrada:</source>
        <translation>Incoming IPI:</translation>
    </message>
    <message>
        <source>ICMS Saída:</source>
        <translation>Outgoing ICMS:</translation>
    </message>
    <message>
        <source>IPI Saída:</source>
        <translation>Outgoing IPI:</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumption in the last 6 months</translation>
    </message>
    <message>
        <source>Média de Consumo:</source>
        <translation>Average Consumption:</translation>
    </message>
    <message>
        <source>Est. Mínimo:</source>
        <translation>Min. Stock:</translation>
    </message>
    <message>
        <source>Qtd Estoque:</source>
        <translation>Stock Qty:</translation>
    </message>
    <message>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <source>3 Últimas Compras</source>
        <translation>Last 3 Purchases</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Prev. Ent.</source>
        <translation>Exp. Deliv.</translation>
    </message>
    <message>
        <source>Qtd. Req.</source>
        <translation>Req. Qty</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>4 Últimas Solicitações</source>
        <translation>Last 4 Requests</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Observações e Histórico do Processo </source>
        <translation>Process Remarks and History </translation>
    </message>
    <message>
        <source>Histórico Alterações Materiais</source>
        <translation>Material Change History</translation>
    </message>
    <message>
        <source>Observações Proposta</source>
        <translation>Proposal Remarks</translation>
    </message>
    <message>
        <source>Observações Fornecedor</source>
        <translation>Supplier Remarks</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>SEQ.</source>
        <translation>SEQ.</translation>
    </message>
    <message>
        <source>COD. INTERNO</source>
        <translation>INTERNAL CODE</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>Faturar para:</source>
        <translation>Bill to:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>CNPJ / I.E.</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Currency:</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation>Purchase Order No.</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>ZIP:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Prazo de Entrega:</source>
        <translation>Delivery Term:</translation>
    </message>
    <message>
        <source>Processo de Compra:</source>
        <translation>Purchase Process:</translation>
    </message>
    <message>
        <source>Condições de Pagamento:</source>
        <translation>Payment Terms:</translation>
    </message>
    <message>
        <source>Local Entrega:</source>
        <translation>Delivery Place:</translation>
    </message>
    <message>
        <source>Endereço Entrega:</source>
        <translation>Delivery Address:</translation>
    </message>
    <message>
        <source>Bairro Entrega:</source>
        <translation>Delivery District:</translation>
    </message>
    <message>
        <source>Estado Entrega:</source>
        <translation>Delivery State:</translation>
    </message>
    <message>
        <source>Município Entrega:</source>
        <translation>Delivery City:</translation>
    </message>
    <message>
        <source>Cep Entrega:</source>
        <translation>Delivery ZIP:</translation>
    </message>
    <message>
        <source>Obj. Custo:</source>
        <translation>Cost Obj.:</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Ledger Account:</translation>
    </message>
    <message>
        <source>Empenho:</source>
        <translation>Commitment:</translation>
    </message>
    <message>
        <source>Aprovado Eletronicamente por:</source>
        <translation>Electronically Approved by:</translation>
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
        <translation>Discounts:</translation>
    </message>
    <message>
        <source>Acréscimos:</source>
        <translation>Surcharges:</translation>
    </message>
    <message>
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Purchase Order Electronically Approved by: </translation>
    </message>
    <message>
        <source>Comprador(a):</source>
        <translation>Buyer:</translation>
    </message>
    <message>
        <source>Gerente</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Approval</translation>
    </message>
    <message>
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>READ THE GENERAL SUPPLY CONDITIONS CAREFULLY</translation>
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
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Dias Vencimento</source>
        <translation>Days Until Due</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Usuário não tem Permissão para esta Empresa! - Verifique!</source>
        <translation>User has no Permission for this Company! - Please check!</translation>
    </message>
    <message>
        <source>Almoxarifado não cadastrado ou inativo no Sistema!</source>
        <translation>Warehouse not registered or inactive in the System!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O almoxarifado %1 não pertence a empresa %2, ou não pertence ao material %3! Por favor, verifique! </source>
        <translation>ATTENTION: Warehouse %1 does not belong to company %2, or does not belong to material %3! Please check! </translation>
    </message>
    <message>
        <source>Operação não permitida! Almoxarifado %1 desativado para o Material %2! Verifique o cadastro de Materiais!</source>
        <translation>Operation not allowed! Warehouse %1 deactivated for Material %2! Check the Materials register!</translation>
    </message>
    <message>
        <source>Material não cadastrado para o almoxarifado informado ou não Existente !</source>
        <translation>Material not registered for the warehouse entered or does not Exist !</translation>
    </message>
    <message>
        <source>Material não Existente !</source>
        <translation>Material does not Exist !</translation>
    </message>
    <message>
        <source>Usuário conectado não tem permissão para solicitar compra deste Material. Verificar permissão &quot;Solicitar Compra&quot; no cadastro de grupos de Família! !</source>
        <translation>The logged-in user is not allowed to request the purchase of this Material. Check the &quot;Request Purchase&quot; permission in the Family groups register! !</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Material informado não possui um estoque padrão cadastrado !</source>
        <translation>ATTENTION: The Material entered has no default stock registered !</translation>
    </message>
    <message>
        <source>Material imcompatível com o tipo de solicitação!<byte value="xd"/>Para o tipo de soliticação ESTOQUE, somente serão aceitos materiais de estoque.</source>
        <translation>Material incompatible with the request type!<byte value="xd"/>For the STOCK request type, only stock materials are accepted.</translation>
    </message>
    <message>
        <source>Funcionário Inexistente !</source>
        <translation>Employee Does Not Exist !</translation>
    </message>
    <message>
        <source>Ordem de Serviço Inexistente ou Encerrada!</source>
        <translation>Service Order Does Not Exist or Is Closed!</translation>
    </message>
</context>
<context>
    <name>Creditos</name>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Data Identificação</source>
        <translation>Identification Date</translation>
    </message>
    <message>
        <source>Identificação Crédito Fornecedor</source>
        <translation>Supplier Credit Identification</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Exibe detalhes do registro corrente</source>
        <translation>Shows details of the current record</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Executa a consulta</source>
        <translation>Runs the query</translation>
    </message>
    <message>
        <source>Pendentes</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Identificados</source>
        <translation>Identified</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>Situação: Pendente, Identificado</source>
        <translation>Status: Pending, Identified</translation>
    </message>
    <message>
        <source>Situação: Pendente</source>
        <translation>Status: Pending</translation>
    </message>
    <message>
        <source>Situação: Identificado</source>
        <translation>Status: Identified</translation>
    </message>
    <message>
        <source> a </source>
        <translation> to </translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Bill</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Tipo Baixa</source>
        <translation>Write-off Type</translation>
    </message>
    <message>
        <source>Valor Pendente</source>
        <translation>Pending Amount</translation>
    </message>
    <message>
        <source>Detalhes Crédito Fornecedor</source>
        <translation>Supplier Credit Details</translation>
    </message>
    <message>
        <source>Títulos</source>
        <translation>Bills</translation>
    </message>
    <message>
        <source>&amp;Critério</source>
        <translation>&amp;Criterion</translation>
    </message>
    <message>
        <source>Número Título</source>
        <translation>Bill Number</translation>
    </message>
    <message>
        <source>Código Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>&amp;Baixar</source>
        <translation>&amp;Write off</translation>
    </message>
    <message>
        <source>Baixar(&amp;Detalhes)</source>
        <translation>Write off(&amp;Details)</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !</source>
        <translation>ATTENTION: The net Total of the bills exceeds the credit amount !</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Due Date</translation>
    </message>
    <message>
        <source>Valor em Aberto</source>
        <translation>Open Amount</translation>
    </message>
    <message>
        <source>em</source>
        <translation>as of</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Surcharge</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Discount</translation>
    </message>
    <message>
        <source>Detalhes Pagamento</source>
        <translation>Payment Details</translation>
    </message>
    <message>
        <source>Período: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Este título está em moeda estrangeira (%1) e a configuração do sistema não tem a primeira moeda estrangeira: o pagamento misturaria moedas. Peça ao responsável pela configuração que informe %1 como primeira moeda estrangeira e inclua o pagamento de novo.</source>
        <translation>This title is in a foreign currency (%1) and the system configuration has no first foreign currency: the payment would mix currencies. Ask whoever keeps the configuration to set %1 as the first foreign currency, then add the payment again.</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>&amp;Abortar</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Ignorar</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Repetir</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>Framework</name>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Adds</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Chart</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Show details of the selected item</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Show the chart of the query</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Print the data of the query</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Find a record</translation>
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
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criterion</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid style : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Error in the filter!<byte value="xd"/>Check the SELECTION CRITERION for errors.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Inserir</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Excluir</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criterion!</translation>
    </message>
    <message>
        <source>Por favor aguarde. Processanando as informações...</source>
        <translation>Please wait. Processing the information...</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>Error in the filter!</translation>
    </message>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the content of the field</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starts with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ends with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>Pre&amp;view</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Inconsistencies List</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida. Feche a tela e entre novamente.</source>
        <translation>The connection to the database was lost. Close the screen and open it again.</translation>
    </message>
</context>
<context>
    <name>Notificacao</name>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: </source>
        <translation>Error generating Notification Attachment. Error: </translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: </source>
        <translation>Error generating Notification. Error: </translation>
    </message>
    <message>
        <source>Notificação</source>
        <translation>Notification</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Enviar Notificação</source>
        <translation>Send Notification</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Destinatários</source>
        <translation>Recipients</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Adicionar outro e-mail da entidade</source>
        <translation>Add another e-mail of the entity</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Subject</translation>
    </message>
    <message>
        <source>Selecionar o Assunto</source>
        <translation>Choose the Subject</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Attachment</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Anexar Arquivo</source>
        <translation>Attach File</translation>
    </message>
    <message>
        <source>Remover Anexo</source>
        <translation>Remove Attachment</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Arquivo </source>
        <translation>ATTENTION: The File </translation>
    </message>
    <message>
        <source> já foi anexado. Por favor verifique.</source>
        <translation> is already attached. Please check.</translation>
    </message>
    <message>
        <source>Deseja Enviar as Notificações?</source>
        <translation>Send the Notifications?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>ATTENTION! No recipient selected. Please check.</translation>
    </message>
    <message>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>Notifications Generated Successfully!</translation>
    </message>
    <message>
        <source>Erro: </source>
        <translation>Error: </translation>
    </message>
    <message>
        <source>É Necessário Informar uma Mensagem para a Entidade: </source>
        <translation>A Message Is Required for the Entity: </translation>
    </message>
    <message>
        <source>É Necessário Informar o Remetente para a Entidade: </source>
        <translation>A Sender Is Required for the Entity: </translation>
    </message>
    <message>
        <source>É Necessário Informar o Assunto para a Entidade: </source>
        <translation>A Subject Is Required for the Entity: </translation>
    </message>
    <message>
        <source>É Necessário informar o Email para a Entidade: </source>
        <translation>An Email Is Required for the Entity: </translation>
    </message>
    <message>
        <source>Email Inválido para a Entidade: </source>
        <translation>Invalid Email for the Entity: </translation>
    </message>
</context>
<context>
    <name>Plataforma</name>
    <message>
        <source>Número inválido: &quot;%1&quot;</source>
        <translation>Invalid number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>A planilha está corrompida: %1.</source>
        <translation>The spreadsheet is damaged: %1.</translation>
    </message>
    <message>
        <source>posição %1 fora do arquivo</source>
        <translation>position %1 outside the file</translation>
    </message>
    <message>
        <source>registro truncado na posição %1</source>
        <translation>record cut short at position %1</translation>
    </message>
    <message>
        <source>o registro da posição %1 passa do fim do arquivo</source>
        <translation>the record at position %1 runs past the end of the file</translation>
    </message>
    <message>
        <source>registro mais curto que seu conteúdo</source>
        <translation>record shorter than its content</translation>
    </message>
    <message>
        <source>texto mais longo que seu registro</source>
        <translation>text longer than its record</translation>
    </message>
    <message>
        <source>caractere partido entre registros</source>
        <translation>character split between records</translation>
    </message>
    <message>
        <source>Formato de número longo demais para uma planilha: %1</source>
        <translation>Number format too long for a spreadsheet: %1</translation>
    </message>
    <message>
        <source>O arquivo não é uma planilha do Excel 97-2003 (.xls).</source>
        <translation>The file is not an Excel 97-2003 spreadsheet (.xls).</translation>
    </message>
    <message>
        <source>Não foi possível montar a planilha.</source>
        <translation>The spreadsheet could not be put together.</translation>
    </message>
    <message>
        <source>A planilha está corrompida: o conteúdo do arquivo está incompleto.</source>
        <translation>The spreadsheet is damaged: the file&apos;s content is incomplete.</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; não começa onde o índice diz</source>
        <translation>sheet &quot;%1&quot; does not start where the index says</translation>
    </message>
    <message>
        <source>o texto %1 não existe na tabela de textos</source>
        <translation>text %1 is not in the table of texts</translation>
    </message>
    <message>
        <source>A planilha não está no formato do Excel 97-2003 (BIFF8).</source>
        <translation>The spreadsheet is not in the Excel 97-2003 format (BIFF8).</translation>
    </message>
    <message>
        <source>a folha &quot;%1&quot; sobrepõe outra parte do arquivo</source>
        <translation>sheet &quot;%1&quot; overlaps another part of the file</translation>
    </message>
    <message>
        <source>Não foi possível ler o arquivo %1: %2</source>
        <translation>The file %1 could not be read: %2</translation>
    </message>
    <message>
        <source>Texto longo demais para uma célula de planilha: %1 caracteres (o máximo é %2).</source>
        <translation>Text too long for a spreadsheet cell: %1 characters (at most %2).</translation>
    </message>
    <message>
        <source>Número inválido para uma planilha: %1.</source>
        <translation>Invalid number for a spreadsheet: %1.</translation>
    </message>
    <message>
        <source>Data fora do intervalo de uma planilha: %1.</source>
        <translation>Date outside the range of a spreadsheet: %1.</translation>
    </message>
    <message>
        <source>Coluna fora dos limites de uma planilha: %1.</source>
        <translation>Column outside the limits of a spreadsheet: %1.</translation>
    </message>
    <message>
        <source>Célula fora dos limites de uma planilha: linha %1, coluna %2.</source>
        <translation>Cell outside the limits of a spreadsheet: row %1, column %2.</translation>
    </message>
    <message>
        <source>Nome de folha de planilha inválido: &quot;%1&quot;.</source>
        <translation>Invalid spreadsheet sheet name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>A planilha já tem uma folha chamada &quot;%1&quot;.</source>
        <translation>The spreadsheet already has a sheet named &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é uma data válida</source>
        <translation>&apos;%1&apos; is not a valid date</translation>
    </message>
</context>
</TS>
