/*
 * Builds the logo and footer that purchase documents place in their bands. The logo is fetched
 * only when its band first prints, while the footer is laid out at once from the given width.
 */
#include "partes_relatorio.h"

#include "platform/report/band.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/line.h"
#include "platform/report/system_data.h"
#include "routines/rotinas.h"
#include "translation.h"

#include <memory>

void LogotipoDaEmpresa(report::Band& band, const QRectF& onde)
{
    report::Image& logotipo = band.addImage(QImage(), onde);
    auto carregado = std::make_shared<bool>(false);
    band.beforePrint = [&logotipo, carregado](report::Band&) {
        if (*carregado)
            return;
        *carregado = true;
        if (const std::optional<QImage> imagem = LogotipoEmpresa())
            logotipo.setImage(*imagem);
    };
}

void RodapeDocumento(report::Band& band, qreal largura)
{
    constexpr qreal linha = 14;
    band.setHeight(20);
    band.addLine(QLineF(0, 0, largura, 0));
    band.addLabel(QStringLiteral("KOLMO - Sistemas Corporativos"), QRectF(0, 4, 250, linha));
    // Positions count back from the right edge: at a width of 700 the issue label starts at 400,
    // its value at 452 and the page number at 620.
    band.addLabel(Cotacao::tr("Emissão:"), QRectF(largura - 300, 4, 50, linha));
    band.addSystemData(report::SystemData::Kind::PrintDateTime, QRectF(largura - 248, 4, 120, linha))
        .setDisplayFormat(QStringLiteral("dd/mm/yyyy h:nn"));
    band.addSystemData(report::SystemData::Kind::PageNumber, QRectF(largura - 80, 4, 80, linha)).setAlignment(Qt::AlignRight | Qt::AlignTop);
}
