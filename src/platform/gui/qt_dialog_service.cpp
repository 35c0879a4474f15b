/*
 * Shows the real dialogs with Qt's own classes, each with the active window as parent. The calls
 * block until the user answers, and the answer is turned back into the platform's own types, so
 * callers never see Qt's button or result codes. Button texts come from the translations, except
 * "OK".
 */
#include "qt_dialog_service.h"

#include "translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// None, and a value outside the enum, end at NoIcon.
QMessageBox::Icon qtIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// Looked up at each call, so a box opened after a language change has the new texts.
QString buttonText(Button button)
{
    switch (button) {
    case Button::Ok:
        return QStringLiteral("OK");
    case Button::Cancel:
        return Dialogos::tr("Cancelar");
    case Button::Abort:
        return Dialogos::tr("&Abortar");
    case Button::Retry:
        return Dialogos::tr("&Repetir");
    case Button::Ignore:
        return Dialogos::tr("&Ignorar");
    case Button::Yes:
        return Dialogos::tr("&Sim");
    case Button::No:
        return Dialogos::tr("&Não");
    case Button::None:
        break;
    }
    return {};
}

}  // namespace

// Builds the box from custom buttons and remembers which widget stands for which Button, since
// exec() gives no usable code for custom buttons. An empty caption becomes the application's
// display name.
Button QtDialogService::message(const QString& text, MessageIcon icon, const QList<Button>& buttons, const QString& caption)
{
    QMessageBox box(qtIcon(icon), caption.isEmpty() ? QApplication::applicationDisplayName() : caption, text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    QList<QPair<QAbstractButton*, Button>> map;
    for (Button b : buttons) {
        // Cancel and No take the reject role, which lets Qt tie Escape to such a button when it is
        // the only one.
        const auto role = b == Button::Cancel || b == Button::No ? QMessageBox::RejectRole : QMessageBox::AcceptRole;
        map.append({box.addButton(buttonText(b), role), b});
    }
    // The first button listed is the default, so the order of buttons matters: askYesNo lists Yes
    // first, and Enter answers Yes.
    if (!map.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(map.first().first));
    box.exec();
    for (const auto& [widget, b] : map)
        if (box.clickedButton() == widget)
            return b;
    // Reached when none of the listed buttons was clicked. None differs from Yes, so askYesNo
    // takes it as a no.
    return buttons.contains(Button::Cancel) ? Button::Cancel : Button::None;
}

std::optional<QString> QtDialogService::inputBox(const QString& caption, const QString& prompt, const QString& value)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), caption, prompt, QLineEdit::Normal, value, &ok);
    // An accepted empty text and a cancelled box stay apart: the first is an empty string, the
    // second nullopt.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

QString QtDialogService::openFileName(const QString& caption, const QString& directory, const QString& filter)
{
    // Cancelling gives an empty string, here and in saveFileName; openFileNames gives an empty
    // list.
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, directory, filter);
}

QStringList QtDialogService::openFileNames(const QString& caption, const QString& directory, const QString& filter)
{
    return QFileDialog::getOpenFileNames(QApplication::activeWindow(), caption, directory, filter);
}

QString QtDialogService::saveFileName(const QString& caption, const QString& fileName, const QString& filter)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, fileName, filter);
}

// The dialog remains the caller's, who can still read its fields after it closes.
int QtDialogService::exec(QDialog& dialog) { return dialog.exec(); }

}  // namespace platform
