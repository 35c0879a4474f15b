/*
 * Keeps a plain-text editor within its maximum length by trimming after each change.
 */
#include "memo_justificativa.h"

#include <QTextCursor>

MemoJustificativa::MemoJustificativa(int maximo, QWidget* parent) : QPlainTextEdit(parent), maximo_(maximo)
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &MemoJustificativa::limita);
}

void MemoJustificativa::limita()
{
    const QString texto = toPlainText();
    if (texto.size() <= maximo_)
        return;
    // The position is taken first because setPlainText resets the cursor. That call also re-enters
    // limita, which returns at the length check.
    const int posicao = std::min(textCursor().position(), maximo_);
    setPlainText(texto.left(maximo_));
    QTextCursor cursor = textCursor();
    cursor.setPosition(posicao);
    setTextCursor(cursor);
}
