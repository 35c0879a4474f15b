#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace platform {

// The one language switch of the module: 1 Portuguese (the source texts), 2 Spanish, 3 English.
// Changing it installs or removes the translations; Qt then posts a LanguageChange event to
// every open window, on which the forms re-label themselves.
class LanguageDispatcher : public QObject {
    Q_OBJECT

public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList languages() { return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}; }

    int activeLanguage() const { return active_; }
    // A value outside 1..3 selects Portuguese.
    void setActiveLanguage(int language);

signals:
    void languageChanged(int language);

private:
    int active_ = 1;
    std::unique_ptr<QTranslator> translator_;
};

}  // namespace platform
