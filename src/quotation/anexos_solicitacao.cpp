// The request detail's stock and consumption panel and its attachments: files kept in the
// database with their names, opened from a copy in the program's own temporary folder.
#include "detalhe_solicitacao_compra2_novo.h"
#include "instrucoes.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "platform/gui/shell.h"
#include "platform/gui/standard_icon.h"
#include "platform/widgets/db_grid.h"
#include "routines/rotinas.h"
#include "solicitacoes_pendentes.h"
#include "translation.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// AtualizaPainelEstoque() compares a text made with this format against zero written with two
// decimals, so a change here must be carried there.
const QString kFormatoPainel = QStringLiteral("###,##0.00");

}  // namespace

// Builds the attachments tab in code: the grid over Q_Anexos on the left, a column of buttons on
// the right, and the context menu that repeats the buttons. PageControl1, PopupMenu2 and its
// actions must exist before this runs.
void TF_Detalhe_Solicitacao_Compra2_Novo::constroiAnexos()
{
    TabAnexos = new QWidget(PageControl1);
    TabAnexos->setObjectName(QStringLiteral("TabAnexos"));
    PageControl1->addTab(TabAnexos, QString());
    auto* linha = new QHBoxLayout(TabAnexos);
    cxGridAnexos = new ui::DbGrid(TabAnexos);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->setQuery(&Q_Anexos);
    // Names each column after the grid and its field, as in "cxGridAnexosOBSERVACAO". The titles
    // are marked with QT_TRANSLATE_NOOP where they are written, so that the translation tools find
    // them, and are translated here.
    const auto coluna = [](const char* campo, const char* titulo, int largura, bool somenteLeitura) {
        ui::GridColumn c;
        c.name = QStringLiteral("cxGridAnexos") + QLatin1String(campo);
        c.fieldName = QLatin1String(campo);
        c.caption = Cotacao::tr(titulo);
        c.width = largura;
        c.readOnly = somenteLeitura;
        return c;
    };
    cxGridAnexos->addColumn(coluna("OBSERVACAO", QT_TRANSLATE_NOOP("Cotacao", "Descrição"), 220, false));
    cxGridAnexos->addColumn(coluna("NOME_ARQUIVO", QT_TRANSLATE_NOOP("Cotacao", "Nome Arquivo"), 180, true));
    // Besides the description, this is the one column the user can change.
    ui::GridColumn enviar = coluna("ENVIAR_FORNECEDOR", QT_TRANSLATE_NOOP("Cotacao", "Envia p/ Fornecedor"), 110, false);
    enviar.checkBox = true;
    enviar.postOnCheck = true;
    cxGridAnexos->addColumn(enviar);
    cxGridAnexos->addColumn(coluna("USUARIO", QT_TRANSLATE_NOOP("Cotacao", "Usuário"), 100, true));
    ui::GridColumn data = coluna("DATA", QT_TRANSLATE_NOOP("Cotacao", "Data"), 80, true);
    data.displayFormat = QStringLiteral("dd/mm/yyyy");
    cxGridAnexos->addColumn(data);
    linha->addWidget(cxGridAnexos, 1);

    auto* barra = new QVBoxLayout;
    // The buttons stand from top to bottom in the order of these calls.
    const auto botao = [&](const char* nome, QStyle::StandardPixmap figura) {
        auto* b = new QToolButton(TabAnexos);
        b->setObjectName(QLatin1String(nome));
        b->setIcon(platform::standardIcon(figura));
        barra->addWidget(b);
        return b;
    };
    B_AdicionaAnexo = botao("B_AdicionaAnexo", QStyle::SP_FileDialogNewFolder);
    B_ExcluiAnexo = botao("B_ExcluiAnexo", QStyle::SP_TrashIcon);
    B_VisualizaAnexo = botao("B_VisualizaAnexo", QStyle::SP_FileDialogContentsView);
    // Takes up the spare height, so that the buttons stay together at the top.
    barra->addStretch();
    linha->addLayout(barra);

    using F = TF_Detalhe_Solicitacao_Compra2_Novo;
    // The handlers throw when a file or the database fails, and Qt does not support exceptions
    // that leave a slot, so they are connected through guarded().
    connect(B_AdicionaAnexo, &QToolButton::clicked, this, platform::guarded(this, &F::B_AdicionaAnexoClick));
    connect(B_ExcluiAnexo, &QToolButton::clicked, this, platform::guarded(this, &F::B_ExcluiAnexoClick));
    connect(B_VisualizaAnexo, &QToolButton::clicked, this, platform::guarded(this, &F::B_VisualizaAnexoClick));
    auto* visualiza = PopupMenu2->addAction(Cotacao::tr("Visualiza Anexo"));
    visualiza->setObjectName(QStringLiteral("VisualizaAnexo1"));
    Modifica1->setVisible(false);
    // The menu entries click the buttons instead of calling the handlers. They share the guard
    // that way, and an entry does nothing while its button is disabled.
    connect(Adiciona1, &QAction::triggered, B_AdicionaAnexo, &QToolButton::click);
    connect(Exclui1, &QAction::triggered, B_ExcluiAnexo, &QToolButton::click);
    connect(visualiza, &QAction::triggered, B_VisualizaAnexo, &QToolButton::click);
    cxGridAnexos->view()->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt gives the point in the viewport's coordinates, so it is the viewport
    // that maps it to the screen.
    connect(cxGridAnexos->view(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& ponto) { PopupMenu2->popup(cxGridAnexos->view()->viewport()->mapToGlobal(ponto)); });
}

// Reads the attachment list again for the current request, which is identified by year and number
// together. The query is closed first, so that opening it runs it with the new parameters.
void TF_Detalhe_Solicitacao_Compra2_Novo::reabreAnexos()
{
    Q_Anexos.close();
    Q_Anexos.paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(campo("ANO_SOLICITACAO").asFloat());
    Q_Anexos.paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(campo("NUMERO_SOLICITACAO").asFloat());
    Q_Anexos.open();
}

// Fills the stock and consumption panel for the material of the current record. With no record or
// no material the query is not run and the panel shows zeros, so that no figures of an earlier
// material remain.
void TF_Detalhe_Solicitacao_Compra2_Novo::AtualizaPainelEstoque()
{
    // The order is that of the columns of painel_estoque: column i goes to label i, as column 6 to
    // stSolicitacoesPendentes. A new figure needs its place here, in the statement and in the
    // loop's count of 9.
    QLabel* const valores[] = {stEstoqueInicial, stEstoqueMinimo,         stEstoqueMaximo,   stConsumoAtual,     stConsumoAnterior,
                               stConsumoTrimestral, stSolicitacoesPendentes, stOrdensPendentes, stPrecoUltimaCompra};
    std::unique_ptr<db::Query> painel;
    if (MainTable->isActive() && !MainTable->isEmpty() && !campo("CODIGO_MATERIAL").isNull()) {
        painel = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/painel_estoque"));
        const auto numero = [&](const char* parametro, const char* nome) {
            painel->paramByName(QLatin1String(parametro)).setAsFloat(campo(nome).asFloat());
        };
        numero("codigo_material", "CODIGO_MATERIAL");
        numero("codigo_almoxarifado", "CODIGO_ALMOXARIFADO");
        numero("codigo_empresa", "CODIGO_EMPRESA");
        numero("ano_solicitacao", "ANO_SOLICITACAO");
        numero("numero_solicitacao", "NUMERO_SOLICITACAO");
        painel->paramByName(QStringLiteral("data")).setAsDate(campo("DATA").asDate());
        painel->open();
    }
    // painel is null when the query was not run, so it is tested before isEmpty().
    for (int i = 0; i < 9; ++i)
        valores[i]->setText(platform::formatFloat(kFormatoPainel, painel && !painel->isEmpty() ? painel->field(i).asFloat() : 0));
    const QString pendentes = stSolicitacoesPendentes->text();
    // The test is on the text shown, with either decimal separator, so the button is hidden
    // whenever the panel shows a zero for the pending requests.
    B_SolicitacoesPendentes->setVisible(pendentes != QLatin1String("0,00") && pendentes != QLatin1String("0.00"));
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_SolicitacoesPendentesClick()
{
    TF_SolicitacoesPendentes pendentes(this);
    // The number goes before the year here, the reverse of the order used for the parameters
    // elsewhere; both are floating-point numbers, so the compiler would not notice a swap.
    pendentes.atualiza_Grid(campo("NUMERO_SOLICITACAO").asFloat(), campo("ANO_SOLICITACAO").asFloat(), campo("DATA").asDate(),
                            campo("CODIGO_ALMOXARIFADO").asFloat(), campo("CODIGO_EMPRESA").asFloat(), campo("CODIGO_MATERIAL").asFloat());
    platform::dialogs().exec(pendentes);
}

// Stores a chosen file as a new attachment of the current request. An edit in progress is written
// and taken up again before the file is chosen, so this happens even when the user then cancels
// the dialog.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_AdicionaAnexoClick()
{
    if (editando()) {
        Grava();
        Altera();
    }
    const QString arquivo = platform::dialogs().openFileName(QString(), QString(), QStringLiteral("All Files (*)"));
    const QString nome = QFileInfo(arquivo).fileName();
    // A cancelled dialog gives an empty path. Then, as with a file that does not exist or a blank
    // name, nothing is inserted and the list is just read again.
    if (!arquivo.isEmpty() && QFileInfo::exists(arquivo) && !nome.trimmed().isEmpty()) {
        QFile conteudo(arquivo);
        // Opened before the sequence is asked for a number, so an unreadable file uses none up.
        if (!conteudo.open(QIODevice::ReadOnly))
            throw platform::Error(conteudo.errorString());
        const auto insere = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/anexo_insere"));
        insere->paramByName(QStringLiteral("id_solicitacao_compra_anexos"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KOLMO_MAT.SQ_SOLICITACAO_COMPRA_ANEXOS")));
        insere->paramByName(QStringLiteral("ano_solicitacao")).setAsFloat(campo("ANO_SOLICITACAO").asFloat());
        insere->paramByName(QStringLiteral("numero_solicitacao")).setAsFloat(campo("NUMERO_SOLICITACAO").asFloat());
        insere->paramByName(QStringLiteral("nome_arquivo")).setAsString(nome);
        // Starts without a description; the user can type one in the grid afterwards.
        insere->paramByName(QStringLiteral("observacao")).clear();
        insere->paramByName(QStringLiteral("anexo")).setAsBlob(conteudo.readAll());
        insere->paramByName(QStringLiteral("usuario")).setAsString(UsuarioAtual());
        // The date comes from the server, so a workstation's wrong clock does not reach the
        // record.
        insere->paramByName(QStringLiteral("data")).setAsDate(DataHoraServidor().date());
        insere->execSql();
    }
    reabreAnexos();
}

void TF_Detalhe_Solicitacao_Compra2_Novo::B_ExcluiAnexoClick()
{
    // A row without its key is left alone, and the user is not asked about it.
    if (!Q_Anexos.isActive() || Q_Anexos.isEmpty() || Q_Anexos.fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).isNull())
        return;
    if (!platform::askYesNo(Cotacao::tr("Deseja excluir o arquivo?")))
        return;
    // The deletion is made in the query, sent by applyUpdates() and committed. If a step throws,
    // the transaction object is destroyed first, then cancelUpdates() withdraws the pending
    // deletion and the error goes on to the guard.
    try {
        db::Transaction transacao(Q_Anexos.connection());
        Q_Anexos.deleteRecord();
        Q_Anexos.applyUpdates();
        transacao.commit();
    } catch (...) {
        Q_Anexos.cancelUpdates();
        throw;
    }
    // Comes after the commit and outside the try, so the query's pending change is settled only
    // when the database has accepted it.
    Q_Anexos.commitUpdates();
}

// The stored name is only a name: whatever folders it names, the copy lands in the program's own
// temporary folder.
void TF_Detalhe_Solicitacao_Compra2_Novo::B_VisualizaAnexoClick()
{
    if (!Q_Anexos.isActive() || Q_Anexos.isEmpty())
        return;
    // The file's bytes are fetched by key for the selected attachment alone, when it is opened.
    const auto conteudo = InstrucaoCotacao(QStringLiteral("solicitacao_detalhe/anexo_conteudo"));
    conteudo->paramByName(QStringLiteral("id_solicitacao_compra_anexos"))
        .setAsFloat(Q_Anexos.fieldByName(QStringLiteral("ID_SOLICITACAO_COMPRA_ANEXOS")).asFloat());
    conteudo->open();
    // The row may have been deleted since the list was read; then nothing is opened.
    if (conteudo->isEmpty())
        return;
    const QString caminho = platform::pathInFolder(platform::privateTemporaryFolder(),
                                                   conteudo->fieldByName(QStringLiteral("nome_arquivo")).asString(), QStringLiteral("anexo"));
    QFile copia(caminho);
    // An earlier copy at the same path is overwritten from the start, and write() gives -1 on
    // failure.
    if (!copia.open(QIODevice::WriteOnly | QIODevice::Truncate) || copia.write(conteudo->fieldByName(QStringLiteral("anexo")).asBlob()) < 0)
        throw platform::Error(copia.errorString());
    // Closing writes out what QFile still holds in its buffer, so the program that opens the copy
    // finds it complete.
    copia.close();
    platform::openFile(caminho);
}
