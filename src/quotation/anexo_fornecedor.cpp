// The document attached to a participant: kept in the database with its file name, opened from a
// copy in the program's own temporary folder.
#include "clique.h"
#include "coluna_fornecedor.h"
#include "instrucoes.h"
#include "platform/db/transaction.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/shell.h"
#include "platform/widgets/db_text.h"
#include "recusa.h"
#include "translation.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QToolButton>

void ColunaFornecedor::ligaAnexo()
{
    connect(btnAdicDocumento, &QToolButton::clicked, this, platform::guarded(this, &ColunaFornecedor::AdicionaAnexo));
    connect(btnExcDocumento, &QToolButton::clicked, this, platform::guarded(this, &ColunaFornecedor::ExcluiAnexo));
    txtAnexo->setCursor(Qt::PointingHandCursor);
    new Clique(txtAnexo, [this] { platform::guard(this, [this] { AbreAnexo(); }); });
}

void ColunaFornecedor::mostraAnexo()
{
    const QString nome = temParticipante() ? Q_Fornecedor.fieldByName(QStringLiteral("nome_anexo")).asString() : QString();
    txtAnexo->setText(nome.isEmpty() ? Cotacao::tr("Nenhum") : nome);
}

// The document is written at once; the participant's row learns its new name as the database
// holds it, so that a later save of the terms neither writes it again nor finds it changed.
void ColunaFornecedor::AdicionaAnexo()
{
    const QString arquivo = platform::dialogs().openFileName(QString(), QString(), QStringLiteral("All Files (*)"));
    if (arquivo.isEmpty())
        return;
    if (!QFileInfo::exists(arquivo))
        RecusaCotacao(Cotacao::tr("O arquivo não foi encontrado!"));
    salva();
    const QString nome = QFileInfo(arquivo.trimmed()).fileName();
    if (nome.isEmpty())
        return;
    try {
        QFile conteudo(arquivo);
        if (!conteudo.open(QIODevice::ReadOnly))
            throw platform::Error(conteudo.errorString());
        const auto grava = InstrucaoCotacao(QStringLiteral("anexo/grava"));
        grava->paramByName(QStringLiteral("ANEXO")).setAsBlob(conteudo.readAll());
        grava->paramByName(QStringLiteral("NOME_ANEXO")).setAsString(nome);
        grava->paramByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
            .setAsFloat(Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
        db::Transaction transacao(grava->connection());
        grava->execSql();
        transacao.commit();
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (const std::exception& erro) {
        RecusaCotacao(Cotacao::tr("Erro ao Anexar o Arquivo. Por favor verifique.") + platform::messageOf(erro));
    }
    Q_Fornecedor.refreshValue(QStringLiteral("nome_anexo"), nome);
    mostraAnexo();
}

void ColunaFornecedor::ExcluiAnexo()
{
    salva();
    const auto exclui = InstrucaoCotacao(QStringLiteral("anexo/exclui"));
    exclui->paramByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
        .setAsFloat(Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
    db::Transaction transacao(exclui->connection());
    exclui->execSql();
    transacao.commit();
    Q_Fornecedor.refreshValue(QStringLiteral("nome_anexo"), QVariant());
    mostraAnexo();
}

// The stored name is only a name: whatever folders it names, the copy lands in the program's own
// temporary folder.
void ColunaFornecedor::AbreAnexo()
{
    if (!temParticipante())
        return;
    salva();
    const auto le = InstrucaoCotacao(QStringLiteral("anexo/le"));
    le->paramByName(QStringLiteral("ID_COTACAO_COMPRA_FORNECEDOR"))
        .setAsFloat(Q_Fornecedor.fieldByName(QStringLiteral("id_cotacao_compra_fornecedor")).asFloat());
    le->open();
    if (le->isEmpty() || le->fieldByName(QStringLiteral("ANEXO")).isNull())
        return;
    const QString caminho = platform::pathInFolder(platform::privateTemporaryFolder(),
                                                   le->fieldByName(QStringLiteral("NOME_ANEXO")).asString(), QStringLiteral("anexo"));
    QFile copia(caminho);
    if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate) || copia.write(le->fieldByName(QStringLiteral("ANEXO")).asBlob()) < 0)
        throw platform::Error(copia.errorString());
    copia.close();
    platform::openFile(caminho);
}
