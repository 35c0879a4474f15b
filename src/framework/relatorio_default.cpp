/*
 * Lays out the header and footer that printed reports share and can later turn them to landscape.
 * The constructor places the elements by the current page width and keeps pointers to those that
 * must move or widen; viraPaisagem uses these to adapt the finished layout. The logo is loaded
 * only when the header band is about to print, through a callback bound to this object.
 */
#include "relatorio_default.h"

#include "routines/rotinas.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/system_data.h"
#include "translation.h"

namespace {

// How far the footer's right-hand items move when the page turns to landscape.
constexpr qreal kDeslocamentoPaisagem = 328;

constexpr qreal kAlturaCabecalho = 48;
constexpr qreal kAlturaRodape = 20;

report::Line& regua(report::Band& band, qreal y, qreal largura)
{
    return band.addLine(QLineF(0, y, largura, y));
}

// Lines keep their length; a wider page gets a new one in the same place.
report::Line* alarga(report::Band& band, report::Line* linha, qreal largura)
{
    // Read before the removal, after which the old line is no longer touched. The caller must
    // store the returned pointer in its place.
    const qreal y = linha->geometry().top();
    band.remove(*linha);
    return &regua(band, y, largura);
}

}  // namespace

TF_Relatorio_Default::TF_Relatorio_Default() : TF_Relatorio_Default(QStringLiteral("KOLMO - Sistemas Corporativos")) {}

TF_Relatorio_Default::TF_Relatorio_Default(const QString& nomeSistema)
{
    const qreal largura = pageWidth();

    report::Band& cabecalho = pageHeader();
    cabecalho.setHeight(kAlturaCabecalho);
    QRImage1 = &cabecalho.addImage(QImage(), QRectF(0, 0, 120, 40));
    QRLabel1 = &cabecalho.addLabel(QStringLiteral("Título do Relatório"), QRectF(130, 8, largura - 130, 24));
    QRLabel1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QRLabel1->setBold(true);
    QRLabel1->setFontSize(14);
    reguaCabecalho_ = &regua(cabecalho, 44, largura);
    cabecalho.beforePrint = [this](report::Band&) { F_Relatorio_DefaultBeforePrint(); };

    report::Band& rodape = pageFooter();
    rodape.setHeight(kAlturaRodape);
    reguaRodape_ = &regua(rodape, 0, largura);
    rodape.addLabel(nomeSistema, QRectF(0, 4, 250, 14));
    // The right-hand items are measured from the right edge: at a width of 700 they start at 360,
    // 410, 582 and 622, and the last one ends at 700.
    emissao_ = &rodape.addLabel(Framework::tr("Emissão:"), QRectF(largura - 340, 4, 46, 14));
    QRSysData1 = &rodape.addSystemData(report::SystemData::Kind::PrintDateTime, QRectF(largura - 290, 4, 150, 14));
    pagina_ = &rodape.addLabel(Framework::tr("Página:"), QRectF(largura - 118, 4, 38, 14));
    QRSysData2 = &rodape.addSystemData(report::SystemData::Kind::PageNumber, QRectF(largura - 78, 4, 78, 14));
    QRSysData2->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint()
{
    if (!QRImage1->isVisible() || logotipoCarregado_)
        return;
    // Set before loading, so a failed or empty result is not requested again for every page. A
    // hidden image returns earlier without setting it and can still load once shown.
    logotipoCarregado_ = true;
    if (const std::optional<QImage> logotipo = LogotipoEmpresa())
        QRImage1->setImage(*logotipo);
}

void TF_Relatorio_Default::viraPaisagem()
{
    // A second call would shift the footer items again.
    if (orientation() == QPageLayout::Landscape)
        return;
    const qreal antes = pageWidth();
    setOrientation(QPageLayout::Landscape);
    const qreal largura = pageWidth();
    for (report::Element* elemento : std::initializer_list<report::Element*>{emissao_, QRSysData1, pagina_, QRSysData2})
        elemento->moveBy(kDeslocamentoPaisagem, 0);
    QRectF titulo = QRLabel1->geometry();
    // The left edge stays and the width grows by the gain: from 700 to 1028, a title 570 wide
    // becomes 898 and again ends at the right edge.
    titulo.setWidth(titulo.width() + largura - antes);
    QRLabel1->setGeometry(titulo);
    reguaCabecalho_ = alarga(pageHeader(), reguaCabecalho_, largura);
    reguaRodape_ = alarga(pageFooter(), reguaRodape_, largura);
}
