/*
 * Follows a supplier's attachment from the map's column to the database row and out again to a
 * file that the shell opens. The tests drive the column's own buttons and its attachment label,
 * then compare the label, the stored row and the recorded openings. File choices and messages are
 * queued in dialogs before the click that brings them up. Names put straight into the row check
 * that the copy is written inside the temporary folder whatever the name says.
 */
#include "arquivos_teste.h"
#include "demo_fixture.h"
#include "platform/gui/shell.h"
#include "platform/widgets/db_text.h"
#include "quotation/coluna_fornecedor.h"
#include "quotation/cotacao_compra.h"
#include "quotation/cotacao_compra_detalhe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {

using platform::MessageIcon;

// Process 2026/2 of the demo, its third participant (supplier 5, still quoting); the shell records
// the files it is asked to open, with their contents at that moment.
class MapAttachment : public DemoTest {
protected:
    void SetUp() override
    {
        DemoTest::SetUp();
        participante = scalar("select cf.id_cotacao_compra_fornecedor from kolmo_mat.cotacao_compra_fornecedor cf"
                              " join kolmo_mat.cotacao_compra c using (id_cotacao_compra)"
                              " where c.ano_processo = 2026 and c.numero_processo = 2 and cf.ordem = 3")
                           .toString();
    }

    QString arquivo(const QString& nome, const QByteArray& conteudo) { return origem.arquivo(nome, conteudo); }

    // The text goes into the select as it stands, so an expression such as encode(anexo, 'base64')
    // works as well as a column name.
    QVariant guardado(const char* coluna)
    {
        return scalar(QStringLiteral("select %1 from kolmo_mat.cotacao_compra_fornecedor where id_cotacao_compra_fornecedor = %2")
                          .arg(QLatin1String(coluna), participante));
    }

    // Canonical paths resolve links and "..", so the test is on where the file really is. The
    // slash added keeps /tmp/ab from counting as inside /tmp/a. A file that does not exist has an
    // empty canonical path and gives false.
    static bool dentroDe(const QString& caminho, const QString& pasta)
    {
        return QFileInfo(caminho).canonicalFilePath().startsWith(QDir(pasta).canonicalPath() + QLatin1Char('/'));
    }

    QString participante;
    testsupport::PastaDeArquivos origem;
    testsupport::ArquivosAbertos shell_;
    // A reference into shell_, which therefore has to be declared first: members are initialized
    // in the order of their declaration.
    QList<std::pair<QString, QByteArray>>& abertos = shell_.lista;
};

const QByteArray kConteudo("%PDF-1.4\0\x01\xff proposta", 22);

TEST_F(MapAttachment, AnAttachedFileOpensAsACopyInTheTemporaryFolderAndRemovingItShowsNenhum)
{
    const QString caminho = arquivo(QStringLiteral("proposta.pdf"), kConteudo);
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& c = *mapa.coluna(3);
        EXPECT_EQ(c.txtAnexo->text(), QString("Nenhum"));
        dialogs.expectFileName(caminho);
        c.btnAdicDocumento->click();
        EXPECT_EQ(c.txtAnexo->text(), QString("proposta.pdf"));
        // The row already holds the file here, before salva is called: attaching stores it at
        // once.
        EXPECT_EQ(guardado("nome_anexo").toString(), QString("proposta.pdf"));
        // The content has a NUL and bytes that are not text, so it is compared in base64.
        EXPECT_EQ(guardado("encode(anexo, 'base64')").toString(), QString::fromLatin1(kConteudo.toBase64()));

        QTest::mouseClick(c.txtAnexo, Qt::LeftButton);
        // A failed ASSERT leaves only the lambda, which is enough to keep the next lines from
        // reading an empty list.
        ASSERT_EQ(abertos.size(), 1);
        EXPECT_TRUE(dentroDe(abertos[0].first, platform::temporaryFolder())) << abertos[0].first.toStdString();
        EXPECT_EQ(QFileInfo(abertos[0].first).fileName(), QString("proposta.pdf"));
        EXPECT_EQ(abertos[0].second, kConteudo);

        // The terms still save: the row knows the name the database holds.
        c.Q_Fornecedor.edit();
        c.Q_Fornecedor.fieldByName(QStringLiteral("prazo_entrega")).setValue(9);
        c.salva();
        EXPECT_EQ(guardado("prazo_entrega").toInt(), 9);

        c.btnExcDocumento->click();
        EXPECT_EQ(c.txtAnexo->text(), QString("Nenhum"));
    });
    // Removing clears both columns, the name and the content.
    EXPECT_TRUE(guardado("nome_anexo").isNull());
    EXPECT_TRUE(guardado("anexo").isNull());
}

TEST_F(MapAttachment, AFileGoneBeforeConfirmingIsNotFound)
{
    abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
        ColunaFornecedor& c = *mapa.coluna(3);
        // The dialog answers with a path at which this test has created no file, as if it had been
        // deleted between choosing and confirming.
        dialogs.expectFileName(origem.caminho(QStringLiteral("apagado.pdf")));
        dialogs.expectMessage(QStringLiteral("O arquivo não foi encontrado!"), MessageIcon::Error);
        c.btnAdicDocumento->click();
        EXPECT_EQ(c.txtAnexo->text(), QString("Nenhum"));
    });
    EXPECT_TRUE(guardado("nome_anexo").isNull());
}

TEST_F(MapAttachment, AStoredNameThatNamesOtherFoldersIsWrittenInsideTheTemporaryFolder)
{
    // A path that climbs, one with backslashes and a drive, and an absolute one. All three end in
    // fora.txt, the only part that may remain.
    for (const QString& nome : {QStringLiteral("../../fora.txt"), QStringLiteral("C:\\Users\\compras\\..\\fora.txt"),
                                QStringLiteral("/etc/fora.txt")}) {
        // The list keeps growing over the rounds, so it is emptied for the count of 1 below to
        // hold.
        abertos.clear();
        // The name is written directly to the row, without the attach button. Between $$
        // PostgreSQL takes backslashes literally.
        exec(QStringLiteral("update kolmo_mat.cotacao_compra_fornecedor set anexo = 'abc'::bytea, nome_anexo = $$%1$$"
                            " where id_cotacao_compra_fornecedor = %2")
                 .arg(nome, participante));
        // The map is opened anew in each round, after the update, so that the column loads the
        // name just written.
        abreMapa(2, [&](TF_CotacaoCompraDetalhe& mapa) {
            QTest::mouseClick(mapa.coluna(3)->txtAnexo, Qt::LeftButton);
            ASSERT_EQ(abertos.size(), 1);
            EXPECT_EQ(abertos[0].first, platform::privateTemporaryFolder() + QStringLiteral("/fora.txt")) << nome.toStdString();
            EXPECT_TRUE(dentroDe(abertos[0].first, platform::temporaryFolder()));
            EXPECT_EQ(abertos[0].second, QByteArray("abc"));
        });
    }
}

}  // namespace
