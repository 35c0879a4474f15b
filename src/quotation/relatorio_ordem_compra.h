#pragma once

#include "platform/db/query.h"
#include "platform/report/report.h"

#include <QImage>
#include <optional>

namespace report {
class Band;
class DataText;
class Label;
}  // namespace report

// The purchase order as the supplier receives it, printed or as "ORDEM_COMPRA.PDF": on A4 inside
// 6.35-mm margins, one order per page group over the rows of sql/enviar_ordem/relatorio.sql. The
// header holds the buying company with its logo, the order, the supplier, freight, delivery, the
// payment condition with its installments and the delivery place; one line per item with the
// requests it buys; the footer the totals, the approval and the supply conditions.
class RelatorioOrdemCompra : public report::Report {
public:
    // Reads the settings it follows; the logo is the company's, read once by the caller. In
    // Spanish the state registrations and the supplier's postal code are left out.
    RelatorioOrdemCompra(db::Query& dados, const std::optional<QImage>& logotipo, bool espanhol = false);

    // Writes the order as a PDF file (replacing it).
    void gravaPdf(const QString& caminho);

private:
    void criaCabecalho(report::Band& band);
    void criaDetalhe(report::Band& band);
    void criaRodapeGrupo(report::Band& band);
    void criaRodapePagina(report::Band& band);
    // Reopens the lists of the current order (installments, conditions) or item (requests).
    void abreDaOrdem();
    void abreDoItem();

    db::Query& dados_;
    db::Query Q_Parcelas;
    db::Query Q_Solicitacoes;
    db::Query Q_Condicoes;
    QString mascaraCnpj_;
    bool imprimeSolicitacoes_ = true;
    bool contaContabil_ = false;
    bool condicoesLidas_ = false;
    bool espanhol_ = false;
    report::Label* cnpjEmpresa_ = nullptr;
    report::Label* cnpjFornecedor_ = nullptr;
    report::Label* ieFornecedor_ = nullptr;
    report::Label* tituloParcela_ = nullptr;
    report::DataText* campoParcela_ = nullptr;
    report::Label* tituloTotal_ = nullptr;
    report::Label* condicoes_ = nullptr;
};

// A number's digits laid into an edit mask ("00.000.000/0000-00;0;"): each '0' or '9' takes the
// next digit, other characters are kept; digits beyond the mask are left out. An empty value
// stays empty.
QString AplicaMascara(const QString& digitos, const QString& mascara);
