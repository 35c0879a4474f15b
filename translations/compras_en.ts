<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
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
    </context>
    <context>
        <name>Cotacao</name>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Altera</translation>
        </message>
        <message>
            <source>&amp;Exclui</source>
            <translation>&amp;Exclui</translation>
        </message>
        <message>
            <source>&amp;Filtro</source>
            <translation>&amp;Filtro</translation>
        </message>
        <message>
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>&amp;Localiza</translation>
        </message>
        <message>
            <source>&amp;Novo</source>
            <translation>&amp;Novo</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Sair</translation>
        </message>
        <message>
            <source>Abertura</source>
            <translation>Abertura</translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Ano</translation>
        </message>
        <message>
            <source>Compra de Suprimentos</source>
            <translation>Compra de Suprimentos</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descrição</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Mês</source>
            <translation>Mês</translation>
        </message>
        <message>
            <source>Orden(s) Compra</source>
            <translation>Orden(s) Compra</translation>
        </message>
        <message>
            <source>Permissões</source>
            <translation>Permissões</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Processo</source>
            <translation>Processo</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situação</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuário</translation>
        </message>
    </context>
</TS>
