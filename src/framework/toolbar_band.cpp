/*
 * Stacks a strip, a row of buttons and a line without gaps, and fills the row on request. The
 * row's layout starts with one stretch, which pushes the buttons to the left and whatever
 * addWidget appends to the right. Both ways of adding a speed button go through makeSpeedButton,
 * so they share one look, and differ in where they insert it.
 */
#include "toolbar_band.h"

#include "platform/gui/standard_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

ToolbarBand::ToolbarBand(Style style, QWidget* parent) : QWidget(parent), style_(style)
{
    setObjectName(QStringLiteral("Panel_ToolBar"));
    // A plain child widget does not paint its own background, so without this the white palette
    // would not show.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    Panel_TopToolBar = new QWidget(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setFixedHeight(3);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    buttons_ = new QHBoxLayout(ToolBar1);
    buttons_->setContentsMargins(4, 0, 4, 2);
    buttons_->setSpacing(2);
    buttons_->addStretch();

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel_TopToolBar);
    layout->addWidget(ToolBar1);
    layout->addWidget(Bevel_Panel);
}

QToolButton* ToolbarBand::addSpeedButton(const QString& name, const QString& caption, const QString& hint,
                                         QStyle::StandardPixmap glyph)
{
    QToolButton* button = makeSpeedButton(name, glyph);
    button->setText(caption);
    button->setToolTip(hint);
    // The last item is the stretch, so count() - 1 is the place just before it: with two buttons
    // and the stretch, count() is 3 and the new button takes index 2. This holds only until
    // addWidget appends something, so speed buttons and dividers come first.
    buttons_->insertWidget(buttons_->count() - 1, button);
    return button;
}

QToolButton* ToolbarBand::insertSpeedButtonBefore(QWidget* before, const QString& name, QStyle::StandardPixmap glyph)
{
    QToolButton* button = makeSpeedButton(name, glyph);
    // The given widget must already be in the row: indexOf gives -1 for a stranger, and the layout
    // then appends the button at the end.
    buttons_->insertWidget(buttons_->indexOf(before), button);
    return button;
}

QToolButton* ToolbarBand::makeSpeedButton(const QString& name, QStyle::StandardPixmap glyph)
{
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // A click leaves the focus in the field being edited, so that field gets no focus-out event
    // from it.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    // SP_CustomBase is the default argument and stands for no icon here.
    if (glyph != QStyle::SP_CustomBase)
        button->setIcon(platform::standardIcon(glyph));
    button->setToolButtonStyle(style_ == Style::GlyphAbove ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    return button;
}

void ToolbarBand::addDivider()
{
    auto* divider = new QFrame(ToolBar1);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);
    buttons_->insertWidget(buttons_->count() - 1, divider);
}

void ToolbarBand::addWidget(QWidget* widget) { buttons_->addWidget(widget); }
