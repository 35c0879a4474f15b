#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };

// Answers of a message; the numbers are the modal results the screens compare with (6 = Yes).
enum class Button { None = 0, Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

// Every message box, question, input box, file chooser and modal form goes through the
// installed service. Production shows real dialogs; tests install a scripted one.
class DialogService {
public:
    virtual ~DialogService() = default;

    virtual Button message(const QString& text, MessageIcon icon, const QList<Button>& buttons,
                           const QString& caption = {}) = 0;
    virtual std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) = 0;
    virtual QString openFileName(const QString& caption, const QString& directory, const QString& filter) = 0;
    virtual QStringList openFileNames(const QString& caption, const QString& directory, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& fileName, const QString& filter) = 0;
    // Shows a form modally; returns its result.
    virtual int exec(QDialog& dialog) = 0;
};

DialogService& dialogs();
// Installs a service (tests); nullptr restores the real dialogs.
void setDialogService(DialogService* service);

// Conveniences over dialogs().
void showMessage(const QString& text, MessageIcon icon = MessageIcon::Information);
bool askYesNo(const QString& text);

}  // namespace platform
