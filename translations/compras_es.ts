<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
    <context>
        <name>Framework</name>
        <message>
            <source>&amp;Detalhes</source>
            <translation>&amp;Detalles</translation>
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
            <source>&amp;Localizar</source>
            <translation>En&amp;contrar</translation>
        </message>
        <message>
            <source>&amp;Sair</source>
            <translation>&amp;Salir</translation>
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
            <source>Localiza um registro</source>
            <translation>Encuentra un registro</translation>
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
    </context>
</TS>
