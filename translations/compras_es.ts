<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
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
    <context>
        <name>Cotacao</name>
        <message>
            <source>&amp;Altera</source>
            <translation>&amp;Edita</translation>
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
            <source>&amp;Imprime</source>
            <translation>&amp;Imprime</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>En&amp;contra</translation>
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
            <source>Abertura</source>
            <translation>Apertura</translation>
        </message>
        <message>
            <source>Ano</source>
            <translation>Año</translation>
        </message>
        <message>
            <source>Compra de Suprimentos</source>
            <translation>Compra de Suministros</translation>
        </message>
        <message>
            <source>Descrição</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Empresa</translation>
        </message>
        <message>
            <source>Mês</source>
            <translation>Mes</translation>
        </message>
        <message>
            <source>Orden(s) Compra</source>
            <translation>Órden(es) de Compra</translation>
        </message>
        <message>
            <source>Permissões</source>
            <translation>Permisos</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Período</translation>
        </message>
        <message>
            <source>Processo</source>
            <translation>Proceso</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Situación</translation>
        </message>
        <message>
            <source>Usuário</source>
            <translation>Usuario</translation>
        </message>
    </context>
</TS>
