#pragma once

#include "platform/gui/dialog_service.h"
#include "qt_printers.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace testsupport {

// A dialog service for tests: every message, question, input box, file chooser and modal form
// must have been scripted, in order. A modal form is shown (not modally) and the script's action
// runs inside it; the form is closed afterwards if the action left it open. An unexpected dialog
// or a scripted one left unused fails the test.
class ScriptedDialogs : public platform::DialogService {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    ScriptedDialogs& expectMessage(const QString& text, platform::MessageIcon icon,
                                   platform::Button answer = platform::Button::Ok);
    ScriptedDialogs& expectInput(const QString& prompt, std::optional<QString> answer);
    ScriptedDialogs& expectFileName(const QString& answer);
    ScriptedDialogs& expectFileNames(const QStringList& answer);

    template <class Form>
    ScriptedDialogs& expectForm(std::function<void(Form&)> act = {})
    {
        Step step(Kind::Form, QString::fromLatin1(Form::staticMetaObject.className()));
        step.act = [act](QDialog& dialog) {
            auto* form = qobject_cast<Form*>(&dialog);
            if (!form) {
                ADD_FAILURE() << "a " << dialog.metaObject()->className() << " opened instead of a "
                              << Form::staticMetaObject.className();
                return;
            }
            if (act)
                act(*form);
        };
        steps_.push_back(std::move(step));
        return *this;
    }

    // Every dialog shown so far, as "kind: text".
    const QStringList& log() const { return log_; }
    bool done() const { return steps_.empty(); }

    platform::Button message(const QString& text, platform::MessageIcon icon, const QList<platform::Button>& buttons,
                             const QString& caption) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt, const QString& value) override;
    QString openFileName(const QString& caption, const QString& directory, const QString& filter) override;
    QStringList openFileNames(const QString& caption, const QString& directory, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& fileName, const QString& filter) override;
    int exec(QDialog& dialog) override;

private:
    enum class Kind { Message, Input, FileName, FileNames, Form };
    struct Step {
        Step(Kind k, QString t) : kind(k), text(std::move(t)) {}
        Kind kind;
        QString text;
        platform::MessageIcon icon = platform::MessageIcon::None;
        platform::Button answer = platform::Button::None;
        std::optional<QString> input;
        QStringList files;
        std::function<void(QDialog&)> act;
    };

    // The next step if it is of this kind, else a failure and nothing.
    std::optional<Step> next(Kind kind, const QString& shown);

    std::deque<Step> steps_;
    QStringList log_;
};

}  // namespace testsupport
