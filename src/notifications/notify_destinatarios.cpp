// The recipients of the notification dialog: the grid of entities with their ticks and addresses,
// another address of an entity and a subject template picked in the lookup.
#include "emails_entidade.h"
#include "framework/pesquisa_global2.h"
#include "instrucoes_notificacao.h"
#include "notify.h"
#include "platform/db/field.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

const QString kSelecionado = QStringLiteral("SELECIONADO");
const QString kEmail = QStringLiteral("EMAIL");


// The position of "Finalizado" among the lookup's operators.
constexpr int kFinalizado = 3;
constexpr int kContendo = 1;

}  // namespace

// Loads the grid from idProcesso_ and entidades_, so both must be set first. Reopening the query
// discards ticks and typed addresses, which are kept nowhere else.
void TF_Notify::alimentarGridDestinatario()
{
    QStringList ids;
    for (const TEntidade& entidade : entidades_)
        ids << QString::number(entidade.idEntidade, 'g', 17);
    Q_Destinatarios.close();
    Q_Destinatarios.paramByName(QStringLiteral("tipo_mail")).setAsString(TipoEmailDoProcesso(idProcesso_));
    // The ids travel as one text: 12 and 30 give "{12,30}", and an empty list gives "{}".
    Q_Destinatarios.paramByName(QStringLiteral("entidades")).setAsString(QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}'));
    Q_Destinatarios.open();
}

void TF_Notify::marcaLinhas(const std::function<int(int)>& marca)
{
    Q_Destinatarios.checkBrowseMode();
    // The loop below moves the cursor through all rows, so the row is noted here and restored at
    // the end.
    const int atual = Q_Destinatarios.currentRow();
    for (Q_Destinatarios.first(); !Q_Destinatarios.eof(); Q_Destinatarios.next()) {
        db::Field& selecionado = Q_Destinatarios.fieldByName(kSelecionado);
        Q_Destinatarios.edit();
        // marca receives only 1 or 0, whatever number the field holds, so the inversion's 1 -
        // marcada stays within those two.
        selecionado.setValue(marca(selecionado.asFloat() == 1 ? 1 : 0));
        Q_Destinatarios.post();
    }
    if (atual >= 0)
        Q_Destinatarios.setCurrentRow(atual);
}

// Reads the values by row number and so does not walk the cursor, as marcaLinhas does.
int TF_Notify::linhasMarcadas()
{
    Q_Destinatarios.checkBrowseMode();
    const int coluna = Q_Destinatarios.fieldByName(kSelecionado).index();
    int marcadas = 0;
    for (int linha = 0; linha < Q_Destinatarios.recordCount(); ++linha)
        marcadas += Q_Destinatarios.valueAt(linha, coluna).toDouble() == 1 ? 1 : 0;
    return marcadas;
}

void TF_Notify::btnSelecionarTodosClick() { marcaLinhas([](int) { return 1; }); }
void TF_Notify::btnDesmarcarTodosClick() { marcaLinhas([](int) { return 0; }); }
void TF_Notify::btnInverterSelecaoClick() { marcaLinhas([](int marcada) { return 1 - marcada; }); }

// The entity's addresses of the other types; the one picked joins the row's addresses.
void TF_Notify::btnAdicionarEmailClick()
{
    // The address goes into the current row, so there must be one.
    if (!Q_Destinatarios.isActive() || Q_Destinatarios.isEmpty())
        return;
    Q_Destinatarios.checkBrowseMode();
    const auto outros = InstrucaoNotificacao(QStringLiteral("outros_emails"));
    outros->paramByName(QStringLiteral("codigo_entidade")).setValue(Q_Destinatarios.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    outros->paramByName(QStringLiteral("tipo_excluido"))
        .setAsString(idProcesso_ == 1 || idProcesso_ == 2 ? TipoEmailDoProcesso(idProcesso_) : QStringLiteral("TODOS"));
    const QVariant escolhido = PesquisaComParametros(*outros, 1, 2, kFinalizado);
    if (escolhido.isNull())
        return;
    db::Field& email = Q_Destinatarios.fieldByName(kEmail);
    const QString atuais = email.asString();
    Q_Destinatarios.edit();
    // An empty cell takes the address alone, so no separator leads the list; otherwise "one" and
    // "two" become "one;two".
    email.setValue(atuais.isEmpty() ? escolhido.toString() : atuais + QLatin1Char(';') + escolhido.toString());
    Q_Destinatarios.post();
}

// Works in two steps: the lookup yields the template's key, and a second query fetches its subject
// and message by that key.
void TF_Notify::btnSelecionarAssuntoClick()
{
    const auto modelos = InstrucaoNotificacao(QStringLiteral("auto_textos"));
    modelos->paramByName(QStringLiteral("id_processo_notificacao")).setAsInteger(idProcesso_);
    const QVariant escolhido = PesquisaComParametros(*modelos, 1, 2, kContendo);
    if (escolhido.isNull())
        return;
    const auto modelo = InstrucaoNotificacao(QStringLiteral("auto_texto"));
    modelo->paramByName(QStringLiteral("id_auto_texto")).setValue(escolhido);
    modelo->open();
    if (modelo->isEmpty())
        return;
    // The subject is replaced but the message is appended as a new paragraph, so typed text
    // survives. Picking two templates leaves the second subject and both messages.
    edtAssunto->setText(modelo->fieldByName(QStringLiteral("assunto")).asString());
    meMensagens->appendPlainText(modelo->fieldByName(QStringLiteral("mensagem")).asString());
}
