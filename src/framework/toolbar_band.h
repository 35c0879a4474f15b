#pragma once

#include <QStyle>
#include <QToolButton>
#include <QWidget>

class QFrame;
class QHBoxLayout;

// The white band at the top of every form: a thin strip, the tool bar with its speed buttons,
// and a line under it.
class ToolbarBand : public QWidget {
    Q_OBJECT

public:
    enum class Style { Flat, GlyphAbove };

    explicit ToolbarBand(Style style, QWidget* parent = nullptr);

    // A speed button at the end of the tool bar (objectName = name).
    QToolButton* addSpeedButton(const QString& name, const QString& caption, const QString& hint,
                                QStyle::StandardPixmap glyph = QStyle::SP_CustomBase);
    // A speed button placed just before another tool-bar widget.
    QToolButton* insertSpeedButtonBefore(QWidget* before, const QString& name,
                                         QStyle::StandardPixmap glyph = QStyle::SP_CustomBase);
    void addDivider();
    // Extra room at the right end of the tool bar (for a concrete form's own controls).
    void addWidget(QWidget* widget);

    QWidget* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;

private:
    QToolButton* makeSpeedButton(const QString& name, QStyle::StandardPixmap glyph);

    Style style_;
    QHBoxLayout* buttons_;
};
