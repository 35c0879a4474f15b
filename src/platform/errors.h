#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace platform {

// An error whose message is meant for the user (after translation by the error form).
class Error : public std::exception {
public:
    explicit Error(QString message);

    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

// Ends the current user action without any message, leaving the screen as it was.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

// The text of an error as a message shows it after "Erro: ": the server's own message without its
// keys, the program's message, or what the exception says.
QString messageOf(const std::exception& error);

}  // namespace platform
