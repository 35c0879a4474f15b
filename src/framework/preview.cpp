/*
 * Displays a report in a maximised viewer and ties the viewer to the toolbar, the page number box,
 * the zoom list and the keys. Execute stores the report and runs the window; showEvent then resets
 * Executed, applies the zoom and has NumEdit1Enter render, once per opening. Buttons, keys and
 * typed numbers change the page through vaiParaPagina, and the viewer's pageChanged signal comes
 * back through paginaMudou to refresh the box and the status line. The paging keys are caught by
 * an event filter on the number box, which therefore gets the focus back after a zoom change.
 */
#include "preview.h"

#include "page_viewer.h"
#include "platform/gui/action_guard.h"
#include "platform/gui/dialog_service.h"
#include "report_rendering.h"
#include "translation.h"

#include <QAction>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {

// Steps of the scroll bars that Page Up and Page Down scroll.
constexpr int kPassosPorPagina = 10;

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : TF_Global_Form(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(Framework::tr("Visualização"));
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowState(Qt::WindowMaximized);

    addSairButton(Framework::tr("Fechar a janela"));
    B_Imprime = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Imprime"), Framework::tr("&Imprime"),
                                              Framework::tr("Imprimir o relatório"), QStyle::SP_DialogSaveButton);
    Panel_ToolBar->addDivider();
    B_Primeira = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Primeira"), QString(), Framework::tr("Primeira página"),
                                               QStyle::SP_MediaSkipBackward);
    B_Anterior = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Anterior"), QString(), Framework::tr("Página anterior"),
                                               QStyle::SP_MediaSeekBackward);
    B_Proxima = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Proxima"), QString(), Framework::tr("Próxima página"),
                                              QStyle::SP_MediaSeekForward);
    B_Ultima = Panel_ToolBar->addSpeedButton(QStringLiteral("B_Ultima"), QString(), Framework::tr("Última página"),
                                             QStyle::SP_MediaSkipForward);

    NumEdit1 = new QLineEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(Framework::tr("Ir para a página ..."));
    NumEdit1->setAlignment(Qt::AlignCenter);
    // The validator limits what can be typed, but an empty box is still possible, so NumEdit1Exit
    // checks the number again.
    NumEdit1->setValidator(new QIntValidator(1, 99999, NumEdit1));
    NumEdit1->setFixedWidth(60);
    // The filter sees the box's keys before the box does, which lets the arrows, Home and End
    // scroll the page instead of moving the text cursor.
    NumEdit1->installEventFilter(this);
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order matters: AdrockComboBox1Change knows the first three entries by index and reads
    // the others as a number followed by one character.
    AdrockComboBox1->addItems({Framework::tr("Largura da Página"), Framework::tr("Página Inteira"),
                               Framework::tr("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    Panel_ToolBar->addWidget(new QLabel(Framework::tr("Paginação"), this));
    Panel_ToolBar->addWidget(NumEdit1);
    Panel_ToolBar->addWidget(new QLabel(Framework::tr("Zoom"), this));
    Panel_ToolBar->addWidget(AdrockComboBox1);

    ppViewer1 = new PageViewer(Panel_Client);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    L_Status = new QLabel(Panel_Client);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    clientLayout()->setContentsMargins(0, 0, 0, 0);
    // The stretch factor gives the viewer the spare height, while the status line keeps its own.
    clientLayout()->addWidget(ppViewer1, 1);
    clientLayout()->addWidget(L_Status);

    const auto item = [this](const QString& name, const QString& caption, const QKeySequence& shortcut) {
        auto* action = new QAction(caption, this);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        // Adding the action to the window makes its shortcut work there and, with the
        // ActionsContextMenu policy set below, also lists it in the context menu.
        addAction(action);
        return action;
    };
    Imprime1 = item(QStringLiteral("Imprime1"), Framework::tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = item(QStringLiteral("Irparapgina1"), Framework::tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item(QStringLiteral("Zoom1"), Framework::tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = item(QStringLiteral("Sair1"), Framework::tr("Sair"), QKeySequence());
    setContextMenuPolicy(Qt::ActionsContextMenu);

    connect(B_Imprime, &QToolButton::clicked, this, platform::guarded(this, &TF_Preview::B_ImprimeClick));
    // Going through the button gives the menu item the same guarded handler, and a disabled button
    // would disable this path as well.
    connect(Imprime1, &QAction::triggered, B_Imprime, &QToolButton::click);
    connect(Sair1, &QAction::triggered, B_Sair, &QToolButton::click);
    connect(Irparapgina1, &QAction::triggered, this, [this] {
        NumEdit1->setFocus();
        NumEdit1->selectAll();
    });
    connect(Zoom1, &QAction::triggered, AdrockComboBox1, [this] { AdrockComboBox1->setFocus(); });
    connect(B_Primeira, &QToolButton::clicked, this, [this] { vaiParaPagina(1); });
    connect(B_Anterior, &QToolButton::clicked, this, [this] { vaiParaPagina(ppViewer1->currentPage() - 1); });
    connect(B_Proxima, &QToolButton::clicked, this, [this] { vaiParaPagina(ppViewer1->currentPage() + 1); });
    connect(B_Ultima, &QToolButton::clicked, this, [this] { vaiParaPagina(ppViewer1->pageCount()); });
    // Connected only now because filling the list already moved its index from -1 to 0, at a time
    // when ppViewer1 had not been created.
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, platform::guarded(this, &TF_Preview::AdrockComboBox1Change));
    connect(ppViewer1, &PageViewer::pageChanged, this, &TF_Preview::paginaMudou);
}

int TF_Preview::Execute(report::Report& Report)
{
    // Only the address is kept, so the report must outlive the modal run, during which it is
    // rendered.
    report_ = &Report;
    return platform::dialogs().exec(*this);
}

void TF_Preview::showEvent(QShowEvent* event)
{
    TF_Global_Form::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored; they must not reset the zoom or render the report again.
    if (event->spontaneous())
        return;
    platform::guard(this, [this] {
        Executed = false;
        {
            // The signal would fire only if the index really changed. With it blocked, the direct
            // call below applies the zoom exactly once in either case.
            const QSignalBlocker quiet(AdrockComboBox1);
            AdrockComboBox1->setCurrentIndex(0);
        }
        AdrockComboBox1Change();
        // The zoom change has just focused NumEdit1, which may already have rendered through
        // FocusIn. That event does not come if the box had the focus or the window is not active
        // yet, so this call makes sure; Executed turns a second one into nothing.
        NumEdit1Enter();
    });
}

void TF_Preview::AdrockComboBox1Change()
{
    switch (const int index = AdrockComboBox1->currentIndex()) {
    case 0:
        ppViewer1->setZoom(PageViewer::Zoom::PageWidth);
        break;
    case 1:
        ppViewer1->setZoom(PageViewer::Zoom::WholePage);
        break;
    case 2:
        ppViewer1->setZoom(PageViewer::Zoom::Percentage, 100);
        break;
    default:
        // "75%" loses its last character and becomes 75.
        ppViewer1->setZoom(PageViewer::Zoom::Percentage, AdrockComboBox1->itemText(index).chopped(1).toInt());
        break;
    }
    // The paging keys work only while the number box has the focus.
    NumEdit1->setFocus();
}

void TF_Preview::NumEdit1Enter()
{
    // With no report handed over through Execute there is nothing to render, and the viewer stays
    // as it is.
    if (Executed || !report_)
        return;
    ppViewer1->setDocument(renderizaMantendoLinha(*report_));
    // Set after the rendering, so if that throws, the next entry into the box tries again.
    Executed = true;
}

void TF_Preview::NumEdit1Exit()
{
    bool numero = false;
    const int pagina = NumEdit1->text().toInt(&numero);
    if (numero)
        vaiParaPagina(pagina);
    // Puts the real page back into the box even when no page change happened: clearing the box on
    // page 3 shows 3 again.
    paginaMudou(ppViewer1->currentPage());
}

void TF_Preview::B_ImprimeClick()
{
    // Printing uses the viewer's document, so the report is rendered first if that has not
    // happened yet.
    NumEdit1Enter();
    if (!ppViewer1->hasDocument())
        return;
    // The dialog works on the member printer, so the choices made here are still set the next
    // time.
    QPrintDialog dialog(&printer_, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, ppViewer1->pageCount());
    if (platform::dialogs().exec(dialog) == QDialog::Accepted)
        ppViewer1->print(printer_);
}

void TF_Preview::vaiParaPagina(int pagina)
{
    // The box and the buttons can be used before a document exists; a page request is then
    // dropped.
    if (ppViewer1->hasDocument())
        ppViewer1->setCurrentPage(pagina);
}

void TF_Preview::paginaMudou(int pagina)
{
    NumEdit1->setText(QString::number(pagina));
    L_Status->setText(Framework::tr("Página %1 de %2").arg(pagina).arg(ppViewer1->pageCount()));
}

bool TF_Preview::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != NumEdit1)
        return TF_Global_Form::eventFilter(watched, event);
    // Stays false for focus events, so the box still processes them itself. Only a key that was
    // handled is kept from it; digits and Backspace pass through.
    bool tratado = false;
    switch (event->type()) {
    case QEvent::FocusIn:
        platform::guard(this, [this] { NumEdit1Enter(); });
        break;
    case QEvent::FocusOut:
        platform::guard(this, [this] { NumEdit1Exit(); });
        break;
    case QEvent::KeyPress:
        platform::guard(this, [&] { tratado = teclaDePaginacao(*static_cast<QKeyEvent*>(event)); });
        break;
    default:
        break;
    }
    return tratado;
}

bool TF_Preview::teclaDePaginacao(const QKeyEvent& key)
{
    QScrollBar* vertical = ppViewer1->verticalScrollBar();
    QScrollBar* horizontal = ppViewer1->horizontalScrollBar();
    const bool ctrl = key.modifiers() & Qt::ControlModifier;
    const int pagina = ppViewer1->currentPage();
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter acts like leaving the box, but the focus stays, so the keys go on working.
        NumEdit1Exit();
        return true;
    case Qt::Key_PageUp:
        // Scrolls within the page first and turns the page only from the top. With a single step
        // of 20 one press moves 200; the scroll bar clamps at its limits, so a shorter rest is
        // simply used up.
        if (vertical->value() > vertical->minimum())
            vertical->setValue(vertical->value() - kPassosPorPagina * vertical->singleStep());
        else
            vaiParaPagina(pagina - 1);
        return true;
    case Qt::Key_PageDown:
        if (vertical->value() < vertical->maximum()) {
            // If the page fits the view, minimum and maximum are equal, so this branch is skipped
            // and each press turns a page.
            vertical->setValue(vertical->value() + kPassosPorPagina * vertical->singleStep());
        } else if (pagina < ppViewer1->pageCount()) {
            vaiParaPagina(pagina + 1);
            // The next page is read from its top, not from the offset reached on the previous one.
            // At the bottom of the last page the key is still consumed but moves nothing.
            vertical->setValue(vertical->minimum());
        }
        return true;
    case Qt::Key_End:
        if (ctrl)
            vaiParaPagina(ppViewer1->pageCount());
        else
            vertical->setValue(vertical->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrl)
            vaiParaPagina(1);
        else
            vertical->setValue(vertical->minimum());
        return true;
    case Qt::Key_Left:
        horizontal->setValue(horizontal->value() - horizontal->singleStep());
        return true;
    case Qt::Key_Right:
        horizontal->setValue(horizontal->value() + horizontal->singleStep());
        return true;
    case Qt::Key_Up:
        vertical->setValue(vertical->value() - vertical->singleStep());
        return true;
    case Qt::Key_Down:
        vertical->setValue(vertical->value() + vertical->singleStep());
        return true;
    default:
        return false;
    }
}
