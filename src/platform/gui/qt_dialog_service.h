/*
 * Declares the dialog service that puts real windows on the screen, for use through the
 * DialogService interface.
 */
#pragma once

#include "dialog_service.h"

namespace platform {

// The real dialogs, on Qt's standard message boxes and file choosers.
class QtDialogService : public DialogService {
public:
    // The default for caption belongs to the base declaration: calls through DialogService may
    // leave it out, calls on this type must pass it.
    Button message(const QString& text, MessageIcon icon, const QList<Button>& buttons, const QString& caption) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override;
    QStringList openFileNames(const QString& caption, const QString& directory, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& fileName, const QString& filter) override;
    int exec(QDialog& dialog) override;
};

}  // namespace platform
