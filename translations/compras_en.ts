<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
    <context>
        <name>Framework</name>
        <message>
            <source>&amp;Detalhes</source>
            <translation>&amp;Details</translation>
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
            <source>&amp;Localizar</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>E&amp;xit</translation>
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
</TS>
