/*
 * Builds the notification dialog and prepares it for one sending. The constructor sets up the
 * recipients query, creates the controls and only then calls retranslate, which writes into those
 * controls and would meet unset pointers if it ran earlier. gerenciarNotificacoes then stores
 * process, table, company and entities in members and ends by loading the grid from them. Ticks
 * and addresses live in the rows of Q_Destinatarios, which the grid edits and the sending code
 * reads back.
 */
#include "notify.h"

#include "emails_entidade.h"
#include "instrucoes_notificacao.h"
#include "platform/gui/action_guard.h"
#include "platform/widgets/db_grid.h"
#include "translation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The message box is taller when the attachment list is hidden: the dialog keeps its height.
constexpr int kAlturaMensagemComAnexos = 248;
// The 378 - 248 = 130 pixels of difference make up for the hidden attachment box, whose tree alone
// is fixed at 96.
constexpr int kAlturaMensagemSemAnexos = 378;

// The parent owns the button, so no caller deletes it. It comes without a text, which is set
// later.
QPushButton* botao(QWidget* pai, const char* nome)
{
    auto* b = new QPushButton(pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

}  // namespace

TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Notify"));
    // The query is a member and also a child of the dialog. Members are destroyed before the
    // QObject base deletes its children, and a destroyed child leaves its parent's list, so it is
    // not deleted twice.
    Q_Destinatarios.setParent(this);
    Q_Destinatarios.setObjectName(QStringLiteral("Q_Destinatarios"));
    // Only the text is set here. The parameters depend on the process and the entities, so
    // alimentarGridDestinatario binds them and opens the query.
    Q_Destinatarios.setSql(SqlNotificacao(QStringLiteral("destinatarios")));
    // Ticks and typed addresses stay in the dialog: nothing of the grid is ever written back.
    Q_Destinatarios.setCachedUpdates(true);

    B_Enviar = Panel_ToolBar->insertSpeedButtonBefore(B_Sair, QStringLiteral("B_Enviar"), QStyle::SP_DialogApplyButton);
    connect(B_Enviar, &QToolButton::clicked, this, platform::guarded(this, &TF_Notify::B_EnviarClick));

    cmbRemetente = new QComboBox(Panel_Client);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    lblRemetente_ = new QLabel(Panel_Client);
    lblRemetente_->setBuddy(cmbRemetente);
    edtAssunto = new QLineEdit(Panel_Client);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    btnSelecionarAssunto = botao(Panel_Client, "btnSelecionarAssunto");
    connect(btnSelecionarAssunto, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnSelecionarAssuntoClick));
    lblAssunto_ = new QLabel(Panel_Client);
    lblAssunto_->setBuddy(edtAssunto);
    meMensagens = new QPlainTextEdit(Panel_Client);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    // Starts at the height that goes with the hidden attachment box below; gerenciarNotificacoes
    // later changes both together.
    meMensagens->setFixedHeight(kAlturaMensagemSemAnexos);
    lblMensagem_ = new QLabel(Panel_Client);
    lblMensagem_->setBuddy(meMensagens);

    auto* campos = new QGridLayout;
    campos->addWidget(lblRemetente_, 0, 0);
    campos->addWidget(cmbRemetente, 0, 1, 1, 2);
    campos->addWidget(criaDestinatarios(), 1, 0, 1, 3);
    campos->addWidget(lblAssunto_, 2, 0);
    campos->addWidget(edtAssunto, 2, 1);
    campos->addWidget(btnSelecionarAssunto, 2, 2);
    campos->addWidget(lblMensagem_, 3, 0, Qt::AlignTop);
    campos->addWidget(meMensagens, 3, 1, 1, 2);
    // The middle column takes the spare width, so the fields grow with the dialog while labels and
    // button keep theirs.
    campos->setColumnStretch(1, 1);
    clientLayout()->addLayout(campos);
    clientLayout()->addWidget(criaAnexos());
    clientLayout()->addStretch(1);
    // Hidden before the size is taken, because a hidden widget does not count in sizeHint. The
    // texts are set before it too, since their widths and heights do count.
    pnlAnexos->hide();
    retranslate();
    resize(700, sizeHint().height());
}

// Creates the grid and its buttons inside a group box and returns the box for the constructor to
// lay out. Column captions are left to retranslate, which finds the columns by the names given
// here, so a renamed column must be renamed there as well.
QWidget* TF_Notify::criaDestinatarios()
{
    gbDestinatarios = new QGroupBox(Panel_Client);
    gbDestinatarios->setObjectName(QStringLiteral("gbDestinatarios"));
    grdDestinatarios = new ui::DbGrid(gbDestinatarios);
    grdDestinatarios->setObjectName(QStringLiteral("grdDestinatarios"));
    grdDestinatarios->setQuery(&Q_Destinatarios);
    grdDestinatarios->setFitColumnsToWidth(true);
    // This field is the tick that linhasMarcadas and alimentarListaNotificacoes read: 1 counts as
    // ticked, any other number does not.
    grdDestinatarios->addColumn({.name = QStringLiteral("grdDestinatariosSELECIONADO"), .fieldName = QStringLiteral("SELECIONADO"),
                                 .width = 24, .checkBox = true, .postOnCheck = true});
    grdDestinatarios->addColumn({.name = QStringLiteral("grdDestinatariosCODIGO_CLIENTE"), .fieldName = QStringLiteral("CODIGO_CLIENTE"),
                                 .width = 60, .readOnly = true, .keepWhole = true});
    grdDestinatarios->addColumn({.name = QStringLiteral("grdDestinatariosRAZAO_SOCIAL"), .fieldName = QStringLiteral("RAZAO_SOCIAL"),
                                 .width = 220, .readOnly = true});
    // Not read-only, unlike code and name: what stands in this cell when the buyer sends becomes
    // the notification's destinatario.
    grdDestinatarios->addColumn({.name = QStringLiteral("grdDestinatariosEMAIL"), .fieldName = QStringLiteral("EMAIL"), .width = 260});

    btnAdicionarEmail = botao(gbDestinatarios, "btnAdicionarEmail");
    btnAdicionarEmail->setText(QStringLiteral("+"));
    btnSelecionarTodos = botao(gbDestinatarios, "btnSelecionarTodos");
    btnDesmarcarTodos = botao(gbDestinatarios, "btnDesmarcarTodos");
    btnInverterSelecao = botao(gbDestinatarios, "btnInverterSelecao");
    connect(btnAdicionarEmail, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnAdicionarEmailClick));
    connect(btnSelecionarTodos, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnSelecionarTodosClick));
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnDesmarcarTodosClick));
    connect(btnInverterSelecao, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnInverterSelecaoClick));

    auto* botoes = new QVBoxLayout;
    for (QPushButton* b : {btnAdicionarEmail, btnSelecionarTodos, btnDesmarcarTodos, btnInverterSelecao})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto* layout = new QHBoxLayout(gbDestinatarios);
    layout->addWidget(grdDestinatarios, 1);
    layout->addLayout(botoes);
    grdDestinatarios->setMinimumHeight(140);
    return gbDestinatarios;
}

// The tree only displays anexos_. Its first column holds the file name, by which removing and
// opening find the entry in the list again, so that column must keep the plain name.
QWidget* TF_Notify::criaAnexos()
{
    pnlAnexos = new QGroupBox(Panel_Client);
    pnlAnexos->setObjectName(QStringLiteral("pnlAnexos"));
    lvAnexos = new QTreeWidget(pnlAnexos);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setColumnCount(2);
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    lvAnexos->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Qt stretches the last section by default, which would override the fit-to-contents mode of
    // the size column.
    lvAnexos->header()->setStretchLastSection(false);
    lvAnexos->setFixedHeight(96);
    connect(lvAnexos, &QTreeWidget::itemDoubleClicked, this, platform::guarded(this, &TF_Notify::lvAnexosDblClick));
    btnAnexarArquivo = botao(pnlAnexos, "btnAnexarArquivo");
    btnRemoverAnexo = botao(pnlAnexos, "btnRemoverAnexo");
    connect(btnAnexarArquivo, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnAnexarArquivoClick));
    connect(btnRemoverAnexo, &QPushButton::clicked, this, platform::guarded(this, &TF_Notify::btnRemoverAnexoClick));
    auto* botoes = new QVBoxLayout;
    botoes->addWidget(btnAnexarArquivo);
    botoes->addWidget(btnRemoverAnexo);
    botoes->addStretch(1);
    auto* layout = new QHBoxLayout(pnlAnexos);
    layout->addWidget(lvAnexos, 1);
    layout->addLayout(botoes);
    return pnlAnexos;
}

void TF_Notify::retranslate()
{
    TF_Single_Form5::retranslate();
    setWindowTitle(Notificacao::tr("Notificação"));
    B_Enviar->setText(Notificacao::tr("&Enviar"));
    B_Enviar->setToolTip(Notificacao::tr("Enviar Notificação"));
    lblRemetente_->setText(Notificacao::tr("Remetente"));
    gbDestinatarios->setTitle(Notificacao::tr("Destinatários"));
    // QT_TRANSLATE_NOOP only marks the captions for extraction under the context "Notificacao".
    // The translation itself happens in the loop, so each call uses the language in force at that
    // moment.
    const std::pair<const char*, const char*> titulos[] = {
        {"grdDestinatariosCODIGO_CLIENTE", QT_TRANSLATE_NOOP("Notificacao", "Código")},
        {"grdDestinatariosRAZAO_SOCIAL", QT_TRANSLATE_NOOP("Notificacao", "Razão Social")},
        {"grdDestinatariosEMAIL", QT_TRANSLATE_NOOP("Notificacao", "e-mail")}};
    for (const auto& [coluna, titulo] : titulos)
        grdDestinatarios->setColumnCaption(grdDestinatarios->findColumn(QLatin1String(coluna)), Notificacao::tr(titulo));
    btnAdicionarEmail->setToolTip(Notificacao::tr("Adicionar outro e-mail da entidade"));
    btnSelecionarTodos->setText(Notificacao::tr("Selecionar Todos"));
    btnDesmarcarTodos->setText(Notificacao::tr("Desmarcar Todos"));
    btnInverterSelecao->setText(Notificacao::tr("Inverter Seleção"));
    lblAssunto_->setText(Notificacao::tr("Assunto"));
    btnSelecionarAssunto->setText(Notificacao::tr("Selecionar o Assunto"));
    lblMensagem_->setText(Notificacao::tr("Mensagem"));
    pnlAnexos->setTitle(Notificacao::tr("Anexo"));
    lvAnexos->setHeaderLabels({Notificacao::tr("Arquivo"), Notificacao::tr("Tamanho")});
    btnAnexarArquivo->setText(Notificacao::tr("Anexar Arquivo"));
    btnRemoverAnexo->setText(Notificacao::tr("Remover Anexo"));
}

// Subject, message and attachments are not touched here, so presets made by the caller before or
// after this call stay in place. Senders and recipients are replaced by those of the new process
// and entity list.
void TF_Notify::gerenciarNotificacoes(int idTipoProcesso, const QString& tabela, const ListaEntidades& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos)
{
    idProcesso_ = idTipoProcesso;
    tabela_ = tabela;
    codigoEmpresa_ = vCodigoEmpresa;
    pnlAnexos->setVisible(vExibiListaAnexos);
    meMensagens->setFixedHeight(vExibiListaAnexos ? kAlturaMensagemComAnexos : kAlturaMensagemSemAnexos);
    cmbRemetente->clear();
    cmbRemetente->addItems(RemetentesNotificacao(idTipoProcesso));
    // Without senders the index is out of range and the box stays without a selection, so the
    // sender text is empty.
    cmbRemetente->setCurrentIndex(0);
    // Must come before the grid is loaded: alimentarGridDestinatario takes no arguments and reads
    // the entities and the process from the members.
    entidades_ = ListaEntidade;
    alimentarGridDestinatario();
}
