/*
 * Answers an application's dialogs from a queue of steps that a test fills beforehand. The expect
 * methods append steps and return the object, so calls can be chained. Each dialog request goes
 * through next, which logs it and takes the front step; the calling method then returns the
 * scripted answer or, for a form, runs the scripted action. The object is the installed dialog
 * service from construction to destruction, so it must live as long as the code that opens
 * dialogs.
 */
#include "scripted_dialogs.h"

#include <QCoreApplication>

namespace testsupport {

namespace {

const char* kindName(int kind)
{
    // Indexed by the value of Kind, so the order must follow that enum; both file chooser kinds
    // share one label.
    static const char* const names[] = {"message", "input box", "file chooser", "file chooser", "form"};
    return names[kind];
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() { platform::setDialogService(this); }

ScriptedDialogs::~ScriptedDialogs()
{
    // The service is reset to null, not to an earlier one, so only one of these objects should be
    // alive at a time.
    platform::setDialogService(nullptr);
    for (const Step& step : steps_)
        ADD_FAILURE() << "scripted " << kindName(static_cast<int>(step.kind)) << " never shown: " << step.text.toStdString();
}

ScriptedDialogs& ScriptedDialogs::expectMessage(const QString& text, platform::MessageIcon icon, platform::Button answer)
{
    Step step{Kind::Message, text};
    step.icon = icon;
    step.answer = answer;
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectInput(const QString& prompt, std::optional<QString> answer)
{
    Step step{Kind::Input, prompt};
    step.input = std::move(answer);
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFileName(const QString& answer)
{
    // The text serves only failure messages; the caption of a file chooser is not compared.
    Step step{Kind::FileName, QStringLiteral("file")};
    step.input = answer;
    steps_.push_back(std::move(step));
    return *this;
}

ScriptedDialogs& ScriptedDialogs::expectFileNames(const QStringList& answer)
{
    Step step{Kind::FileNames, QStringLiteral("files")};
    step.files = answer;
    steps_.push_back(std::move(step));
    return *this;
}

std::optional<ScriptedDialogs::Step> ScriptedDialogs::next(Kind kind, const QString& shown)
{
    // Logged before any check, so the log also holds dialogs that were not expected.
    log_ << QString::fromLatin1(kindName(static_cast<int>(kind))) + QStringLiteral(": ") + shown;
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected " << kindName(static_cast<int>(kind)) << ": " << shown.toStdString();
        return std::nullopt;
    }
    // The step is used up even when its kind turns out wrong; the following dialog is matched
    // against the step after it.
    Step step = std::move(steps_.front());
    steps_.pop_front();
    if (step.kind != kind) {
        ADD_FAILURE() << "expected " << kindName(static_cast<int>(step.kind)) << " \"" << step.text.toStdString()
                      << "\", got " << kindName(static_cast<int>(kind)) << " \"" << shown.toStdString() << "\"";
        return std::nullopt;
    }
    return step;
}

platform::Button ScriptedDialogs::message(const QString& text, platform::MessageIcon icon,
                                          const QList<platform::Button>& buttons, const QString&)
{
    const auto step = next(Kind::Message, text);
    // The failure is already recorded; a declining answer lets the tested code carry on.
    if (!step)
        return buttons.contains(platform::Button::Cancel) ? platform::Button::Cancel : platform::Button::No;
    EXPECT_EQ(text, step->text);
    EXPECT_EQ(static_cast<int>(icon), static_cast<int>(step->icon)) << "icon of \"" << text.toStdString() << "\"";
    EXPECT_TRUE(buttons.contains(step->answer)) << "the scripted answer is not a button of \"" << text.toStdString() << "\"";
    return step->answer;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString&, const QString& prompt, const QString&)
{
    const auto step = next(Kind::Input, prompt);
    if (!step)
        return std::nullopt;
    EXPECT_EQ(prompt, step->text);
    return step->input;
}

QString ScriptedDialogs::openFileName(const QString& caption, const QString&, const QString&)
{
    const auto step = next(Kind::FileName, caption);
    return step ? step->input.value_or(QString()) : QString();
}

QStringList ScriptedDialogs::openFileNames(const QString& caption, const QString&, const QString&)
{
    const auto step = next(Kind::FileNames, caption);
    return step ? step->files : QStringList();
}

QString ScriptedDialogs::saveFileName(const QString& caption, const QString&, const QString&)
{
    // Shares its kind with openFileName, so expectFileName scripts either chooser.
    const auto step = next(Kind::FileName, caption);
    return step ? step->input.value_or(QString()) : QString();
}

int ScriptedDialogs::exec(QDialog& dialog)
{
    const auto step = next(Kind::Form, QString::fromLatin1(dialog.metaObject()->className()));
    if (!step)
        return QDialog::Rejected;
    // Preset so that a form closed without being accepted reports a rejection. show returns at
    // once, unlike a modal exec, and the pending events are handled before the action touches the
    // form.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QCoreApplication::processEvents();
    step->act(dialog);
    if (dialog.isVisible())
        dialog.close();
    // A form may refuse to close. That fails the test, and hiding it keeps it from staying on
    // screen during later steps.
    if (dialog.isVisible()) {
        ADD_FAILURE() << dialog.metaObject()->className() << " refused to close";
        dialog.hide();
    }
    return dialog.result();
}

}  // namespace testsupport
