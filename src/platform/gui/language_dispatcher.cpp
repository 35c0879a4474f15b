/*
 * Holds the active language and at most one installed translator, replaced on each change;
 * Portuguese needs none, since the source texts are Portuguese.
 */
#include "language_dispatcher.h"

#include <QCoreApplication>

namespace platform {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_.get());
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    // Compared after the range check, so a value such as 9 while Portuguese is active does nothing
    // and emits no signal.
    if (language == active_)
        return;
    active_ = language;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
    }
    if (language != 1) {
        translator_ = std::make_unique<QTranslator>();
        const QString file = QStringLiteral(":/translations/compras_%1.qm").arg(language == 2 ? "es" : "en");
        // If the file does not load, the source texts show, while active_ still holds the chosen
        // language.
        if (translator_->load(file))
            QCoreApplication::installTranslator(translator_.get());
        else
            translator_.reset();
    }
    emit languageChanged(active_);
}

}  // namespace platform
