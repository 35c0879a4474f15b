// The attachments of the notification dialog: one list of files, each for every recipient or for
// one entity, shown with its size; a double click opens a file with its program.
#include "notify.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/shell.h"
#include "tamanho_arquivo.h"
#include "translation.h"

#include <QFileInfo>
#include <QTreeWidget>

namespace {

// Letter case is ignored, so "A.pdf" and "a.PDF" are the same file, and the folder plays no part.
bool mesmoArquivo(const TAnexo& anexo, const QString& arquivo)
{
    return anexo.nomeArquivo.compare(arquivo, Qt::CaseInsensitive) == 0;
}

}  // namespace

// Keeps file names unique across the whole list, whatever the entity: a name attached for one
// entity is refused for another as well.
bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade)
{
    for (const TAnexo& anexado : anexos_) {
        if (mesmoArquivo(anexado, anexo.nomeArquivo)) {
            platform::showMessage(Notificacao::tr("ATENÇÃO: O Arquivo ") + QStringLiteral("\" ") + anexo.nomeArquivo + QLatin1Char('"')
                                      + Notificacao::tr(" já foi anexado. Por favor verifique."),
                                  platform::MessageIcon::Warning);
            return false;
        }
    }
    // The idEntidade argument overrides the one inside anexo, which stays unchanged for the
    // caller.
    TAnexo copia = anexo;
    copia.idEntidade = idEntidade;
    anexos_ << copia;
    mostraAnexos();
    return true;
}

void TF_Notify::removerAnexo(const QString& arquivo)
{
    anexos_.removeIf([&](const TAnexo& anexo) { return mesmoArquivo(anexo, arquivo); });
    mostraAnexos();
}

// Rebuilds every row from anexos_, so it has to follow each change of the list. The old items are
// deleted and the current row is lost.
void TF_Notify::mostraAnexos()
{
    lvAnexos->clear();
    for (const TAnexo& anexo : anexos_)
        lvAnexos->addTopLevelItem(new QTreeWidgetItem({anexo.nomeArquivo, anexo.tamanhoArquivo}));
}

void TF_Notify::btnAnexarArquivoClick()
{
    const QString caminho = platform::dialogs().openFileName(QString(), QString(), QStringLiteral("*.*"));
    // An empty path, or one that is not a file, such as a folder, attaches nothing.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return;
    adicionarAnexo({.nomeArquivo = QFileInfo(caminho).fileName(), .caminhoArquivo = caminho,
                    .tamanhoArquivo = getTamanhoArquivoFormatado(caminho)},
                   0);
}

void TF_Notify::btnRemoverAnexoClick()
{
    // text(0) returns a copy, so the name outlives the row, which mostraAnexos deletes during this
    // call.
    if (const QTreeWidgetItem* linha = lvAnexos->currentItem())
        removerAnexo(linha->text(0));
}

void TF_Notify::lvAnexosDblClick()
{
    const QTreeWidgetItem* linha = lvAnexos->currentItem();
    if (!linha)
        return;
    for (const TAnexo& anexo : anexos_) {
        if (mesmoArquivo(anexo, linha->text(0)))
            platform::openFile(anexo.caminhoArquivo);
    }
}
