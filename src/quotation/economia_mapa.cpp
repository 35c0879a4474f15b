// The savings line under the quotation map.
#include "cotacao_compra_detalhe.h"
#include "economia_processo.h"
#include "mapa_cotacao.h"

#include <QLabel>

void TF_CotacaoCompraDetalhe::mostraEconomia()
{
    economiaComVencedores_ = estado_ != Estado::Cotando;
    // Savings exist only once winners do: a quotation still being typed asks nothing.
    if (!economiaComVencedores_) {
        lblEconomia->clear();
        lblEconomia->hide();
        return;
    }
    const ProcessoCotacao& processo = mapa_->processo();
    const std::optional<EconomiaProcesso> economia = LeEconomiaProcesso(processo.anoProcesso, processo.numeroProcesso);
    lblEconomia->setText(economia ? TextoEconomia(*economia) : QString());
    lblEconomia->setVisible(economia.has_value());
}

// A state read after the material query opened (the map's opening, the winners determined or
// cleared) reads the line again only when it changes whether there are winners: from winners to
// a closed purchase and back the figures are the ones just read.
void TF_CotacaoCompraDetalhe::economiaSegueEstado()
{
    if ((estado_ != Estado::Cotando) != economiaComVencedores_)
        mostraEconomia();
}
