// The savings line under the quotation map.
#include "cotacao_compra_detalhe.h"
#include "economia_processo.h"
#include "mapa_cotacao.h"

#include <QLabel>

void TF_CotacaoCompraDetalhe::mostraEconomia()
{
    // Savings exist only once winners do: a quotation still being typed asks nothing.
    if (estado_ == Estado::Cotando) {
        lblEconomia->clear();
        lblEconomia->hide();
        return;
    }
    const ProcessoCotacao& processo = mapa_->processo();
    const std::optional<EconomiaProcesso> economia = LeEconomiaProcesso(processo.anoProcesso, processo.numeroProcesso);
    lblEconomia->setText(economia ? TextoEconomia(*economia) : QString());
    lblEconomia->setVisible(economia.has_value());
}
