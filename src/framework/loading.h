#pragma once

#include <QWidget>

class QLabel;

// A translucent window laid over a form while long work runs on the user-interface thread: a
// message and a turning wheel. The caller closes and frees it when the work ends.
class TF_Loading : public QWidget {
    Q_OBJECT

public:
    explicit TF_Loading(QWidget* parent = nullptr);

    // Covers AOwner with the message on ACorFundo, ATransparencia (0 clear to 255 solid) opaque,
    // and shows it at once.
    void ExecutaLoading(QWidget* AOwner, const QString& AMensagem, const QColor& ACorFundo, int ATransparencia);

    QLabel* pnlMsg;
    QWidget* imgLoading;
};
