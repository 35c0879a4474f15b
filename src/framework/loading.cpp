/*
 * Covers a form with a frameless message window and a wheel of dots driven by a timer.
 * ExecutaLoading sets colours and geometry first, then starts the wheel, shows the window and
 * forces it to paint before returning to the caller's work. Pending events are handled there
 * without user input, so clicks and keys cannot start something else in between. The wheel
 * advances only when the event loop gets to run.
 */
#include "loading.h"

#include "translation.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kAlturaAnimacao = 48;
constexpr int kPontos = 12;

// Dots on a circle, one brighter than the next, turning while the event loop runs.
class Roda : public QWidget {
public:
    explicit Roda(QWidget* parent) : QWidget(parent)
    {
        timer_.setInterval(80);
        connect(&timer_, &QTimer::timeout, this, [this] {
            // Wraps from 11 to 0; at 80 ms a step, a full turn takes 960 ms.
            passo_ = (passo_ + 1) % kPontos;
            update();
        });
    }

    void start() { timer_.start(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(width() / 2.0, height() / 2.0);
        const qreal raio = height() / 2.0 - 4;
        for (int i = 0; i < kPontos; ++i) {
            QColor cor = palette().color(QPalette::WindowText);
            // The dot at passo_ is opaque and the following ones fade. With passo_ 3, dot 3 gets
            // 1.0, dot 4 about 0.92 and dot 2 about 0.08. Adding kPontos keeps the remainder from
            // going negative.
            cor.setAlphaF(1.0 - static_cast<qreal>((i + kPontos - passo_) % kPontos) / kPontos);
            painter.setPen(Qt::NoPen);
            painter.setBrush(cor);
            painter.save();
            // Each dot is drawn at the top of the circle after turning the painter; save and
            // restore stop the rotations from adding up.
            painter.rotate(360.0 * i / kPontos);
            painter.drawEllipse(QPointF(0, -raio), 3, 3);
            painter.restore();
        }
    }

private:
    QTimer timer_;
    int passo_ = 0;
};

}  // namespace

TF_Loading::TF_Loading(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Loading"));
    setWindowOpacity(200 / 255.0);
    pnlMsg = new QLabel(Framework::tr("Por favor aguarde. Processanando as informações..."), this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setAlignment(Qt::AlignCenter);
    pnlMsg->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlMsg);
    imgLoading = new Roda(pnlMsg);
    imgLoading->setObjectName(QStringLiteral("imgLoading"));
    imgLoading->setAccessibleName(QStringLiteral("por favor aguarde"));
}

void TF_Loading::ExecutaLoading(QWidget* AOwner, const QString& AMensagem, const QColor& ACorFundo, int ATransparencia)
{
    // Out-of-range values are clamped: 300 counts as 255, and 200 gives an opacity of about 0.78.
    setWindowOpacity(std::clamp(ATransparencia, 0, 255) / 255.0);
    pnlMsg->setText(AMensagem);
    QPalette cores = pnlMsg->palette();
    cores.setColor(QPalette::Window, ACorFundo);
    // Picks a text colour that contrasts with the background; the dots use WindowText of their
    // palette too.
    cores.setColor(QPalette::WindowText, ACorFundo.lightness() < 128 ? Qt::white : Qt::black);
    pnlMsg->setPalette(cores);
    // This is a top-level window, so it needs screen coordinates: a window is covered with its
    // frame, a child widget through its mapped origin.
    setGeometry(AOwner->isWindow() ? AOwner->frameGeometry() : QRect(AOwner->mapToGlobal(QPoint()), AOwner->size()));
    // Depends on the size set just above. With a height of 400 and a 13-pixel font the wheel
    // starts at 213, below the centred message.
    imgLoading->setGeometry(0, QFontInfo(pnlMsg->font()).pixelSize() + height() / 2, width(), kAlturaAnimacao);
    static_cast<Roda*>(imgLoading)->start();
    show();
    raise();
    // Painted now: the work that follows keeps the event loop waiting.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}
