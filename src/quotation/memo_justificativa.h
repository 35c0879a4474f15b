#pragma once

#include <QPlainTextEdit>

// The memo of a justification: at most a given number of characters; typing or pasting beyond
// it keeps the first ones.
class MemoJustificativa : public QPlainTextEdit {
    Q_OBJECT

public:
    MemoJustificativa(int maximo, QWidget* parent = nullptr);

    int maximo() const { return maximo_; }

private:
    void limita();

    const int maximo_;
};
