/*
 * Turns a caught exception into what the user sees. Translate chooses by the raw text: a lost
 * connection gets a fixed message without touching the database, a text naming CTB_ONLINE leads to
 * the list of accounting inconsistencies, and anything else is worded by a database function. For
 * the paths that show this window the raw text is stored first, so that the copy action can put it
 * beside the displayed one.
 */
#include "erro.h"

#include "processar_contabilizacao_inconsistencia.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/errors.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/standard_icon.h"
#include "framework/translation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TF_Erro* F_Erro = nullptr;

QString mensagemDoErro(const std::exception& error)
{
    // A platform::Error already carries its text as a QString; for other exceptions what() is read
    // as UTF-8.
    if (const auto* known = dynamic_cast<const platform::Error*>(&error))
        return known->message();
    return QString::fromUtf8(error.what());
}

namespace {

// A lost connection is recognised from the raw text alone: the database that would translate
// it is the one that is gone. SQLSTATE class 08 (connection exception), the server ending the
// session (57P01 to 57P03), or libpq's own words when no server message came.
bool conexaoPerdida(const QString& mensagem)
{
    // Five characters of SQLSTATE and a colon: "08006: ..." gives "08006:" and matches, while
    // "23505: ..." goes on to the phrase checks below. left(6) returns less for a shorter message,
    // hence the size test.
    const QString estado = mensagem.left(6);
    if (estado.size() == 6 && estado.endsWith(QLatin1Char(':'))
        && (estado.startsWith(QLatin1String("08")) || estado == QLatin1String("57P01:")
            || estado == QLatin1String("57P02:") || estado == QLatin1String("57P03:")))
        return true;
    return mensagem.contains(QLatin1String("no connection to the server"))
           || mensagem.contains(QLatin1String("server closed the connection"));
}

}  // namespace

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("F_Erro"));
    // The window has no system frame, so the style sheet draws its border. The type selector keeps
    // border and background off the child widgets.
    setStyleSheet(QStringLiteral("TF_Erro { background: white; border: 1px solid #9aa4b1; }"));
    resize(460, 220);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(platform::standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image1->setAlignment(Qt::AlignTop);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // The context menu is built from the actions added to Memo1 and replaces the editor's standard
    // one.
    Memo1->setContextMenuPolicy(Qt::ActionsContextMenu);

    Copiarinformaestcnicas1 = new QAction(Memo1);
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = new QAction(Memo1);
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    // Return and the keypad's Enter are different keys in Qt, so both are listed. They work while
    // Memo1 or a child of it has the focus.
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    Memo1->addAction(Copiarinformaestcnicas1);
    Memo1->addAction(Fechar1);
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setAutoRaise(true);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);

    auto* body = new QHBoxLayout;
    body->addWidget(Image1);
    body->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);
    // Comes last because retranslate() uses the actions and the button created above.
    retranslate();
}

void TF_Erro::retranslate()
{
    setWindowTitle(Framework::tr("Mensagem"));
    Copiarinformaestcnicas1->setText(Framework::tr("Copiar informações técnicas"));
    Fechar1->setText(Framework::tr("Fechar"));
    SpeedButton1->setText(Framework::tr("&OK"));
}

void TF_Erro::changeEvent(QEvent* event)
{
    // Other change events can arrive while the constructor is still running, for instance from
    // setStyleSheet, when the actions do not exist yet; only a language change may touch them.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TF_Erro::Translate(QObject*, const std::exception& error)
{
    const QString mensagem = mensagemDoErro(error);
    // Tested before CTB_ONLINE because the inconsistency path needs a working connection: a text
    // that shows both signs is treated as a lost connection.
    const bool perdida = conexaoPerdida(mensagem);
    if (!perdida && mensagem.contains(QLatin1String("CTB_ONLINE"))) {
        mostraInconsistencias();
        return;
    }
    // The inconsistency path has returned by now and leaves the previous technical text in place.
    sMensagemTecnica = mensagem;
    if (perdida) {
        Memo1->setPlainText(Framework::tr("A conexão com o banco de dados foi perdida. Feche a tela e entre novamente."));
        platform::dialogs().exec(*this);
        return;
    }
    db::Query query;
    query.setSqlText(QStringLiteral("select kolmo.pkg_erro__mensagem_erro(:1) mensagem from dual"));
    // Bound as a parameter, so quotes inside the message cannot break the statement.
    query.paramByName(QStringLiteral("1")).setAsString(mensagem);
    query.open();
    Memo1->setPlainText(query.fieldByName(QStringLiteral("mensagem")).asString());
    platform::dialogs().exec(*this);
}

// Accounting inconsistencies: record them, show them when there are any, clear them.
void TF_Erro::mostraInconsistencias()
{
    db::Query query;
    // Must run before the form opens its query, which reads the recorded rows.
    query.setSqlText(QStringLiteral("CALL KOLMO_FIS.PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA()"));
    query.execSql();
    // Both clearing statements share one transaction and are committed together. The lambda reuses
    // the local query by reference, so it must not outlive this method.
    const auto limpa = [&query] {
        db::Transaction tx(query.connection());
        query.setSqlText(QStringLiteral("CALL KOLMO_FIS.PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA()"));
        query.execSql();
        query.setSqlText(QStringLiteral("DELETE FROM KOLMO_FIS.INCONSISTENCIA_CONTABILIZACAO"));
        query.execSql();
        tx.commit();
    };
    try {
        TF_ProcessarContabilizacaoInconsistencia form;
        // Closing first makes open() read the rows afresh even if the query was already open.
        form.Q_Inconsistencia->close();
        form.Q_Inconsistencia->open();
        if (!form.Q_Inconsistencia->isEmpty())
            platform::dialogs().exec(form);
    } catch (...) {
        // The rows are cleared whether the form was shown, had nothing to show or failed; left
        // behind, they would turn up again at the next inconsistency. The rethrow keeps the
        // original error for the caller.
        limpa();
        throw;
    }
    limpa();
}

// Ends the exec() started in Translate; the OK button and the Fechar1 action both come here.
void TF_Erro::SpeedButton1Click() { done(QDialog::Accepted); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // Five parts joined by line breaks: a heading, the displayed text, an empty line, a second
    // heading and the raw message.
    QApplication::clipboard()->setText(QStringList{QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(),
                                                   QString(), QStringLiteral("****** Mensagem Técnica ******"),
                                                   sMensagemTecnica}
                                           .join(QLatin1Char('\n')));
}
