#pragma once

#include "economia_processo.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

#include <optional>

namespace report {
class Band;
class Box;
class Image;
class Label;
}  // namespace report

// "Economia do Processo": the savings of one purchase process on A4 (sql/economia/). Per awarded
// material a line with the awarded total, the highest and average quotation, the ideal value and
// the last purchase in the purchase unit, and under it a bar per figure, scaled to the largest of
// the material, with what the awarded total saves against it; the process's sums at the end.
class RelEconomiaProcesso : public report::Report {
public:
    RelEconomiaProcesso(double anoProcesso, double numeroProcesso);

    db::Query Q_Materiais;

    // Writes the report as a PDF file (replacing it).
    void gravaPdf(const QString& caminho);

private:
    // One bar of a material: its caption, its frame, the filled part, its value and its saving.
    struct Barra {
        const char* campo;
        report::Label* economia;  // "economia" before the saving; none where no saving is shown
        report::Box* moldura;
        report::Image* preenchimento;
    };

    void criaCabecalho(report::Band& band, double anoProcesso, double numeroProcesso);
    void criaDetalhe(report::Band& band);
    void criaResumo(report::Band& band, const std::optional<EconomiaProcesso>& economia);
    // Before each material prints: the bars' lengths.
    void dimensionaBarras();

    std::vector<Barra> barras_;
};
