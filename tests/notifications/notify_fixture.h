#pragma once

#include "arquivos_teste.h"
#include "framework/pesquisa_global2.h"
#include "notifications/notificacoes.h"
#include "scripted_dialogs.h"
#include "test_database.h"

#include <memory>

class TF_Notify;

// Notifications on a database of their own rows, company 1 current and the server clock frozen
// on 15/06/2026 10:00:
// - notification processes 1 (default sender "financeiro@kolmo.com.br") and 2 ("compras@kolmo.com.br");
// - entity 10 "ALFA PARAFUSOS LTDA" (code 100): purchasing addresses "vendas@alfa.com.br" and
//   "cotacao@alfa.com.br", finance "financeiro@alfa.com.br", one without a type "diretor@alfa.com.br";
// - entity 11 "BETA FERRAGENS SA" (code 110): purchasing "compras@beta.com.br";
// - entity 12 "GAMA SEM EMAIL" (code 120): no address at all;
// - the session's user is the employee of entity 20, with "comprador@kolmo.com.br";
// - templates 1 of process 2 ("Cotação <NUMERO_PROCESSO>") and 2 of process 1.
// The lookup F_PesquisaGlobal2 is the fixture's own; files are written in a folder of the test's.
class NotifyTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file of the test's folder with the given content; its path.
    QString arquivo(const QString& nome, const QByteArray& conteudo) { return pasta.arquivo(nome, conteudo); }
    // The recipients of an invitation: entities 10 and 11, each with its tags.
    static ListaEntidades convidados();
    // A dialog prepared for process 2 and the given entities, shown.
    std::unique_ptr<TF_Notify> dialogo(const ListaEntidades& entidades = convidados(), bool anexos = true);
    // A row of the queue as "column|column|..." for the given columns, by its key.
    QString fila(const QString& colunas, const QString& chave);

    testsupport::ScriptedDialogs dialogs;
    TF_PesquisaGlobal2 pesquisa;
    testsupport::PastaDeArquivos pasta;
};
