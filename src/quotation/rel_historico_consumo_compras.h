#pragma once

#include "framework/relatorio_default.h"
#include "platform/db/query.h"

namespace report {
class Label;
class SubReport;
}  // namespace report

// "Solicitação de Compras": one sheet part per request with the material's consumption of the
// last six months, its stock figures, its three latest purchases and its latest requests and
// undelivered orders.
class TF_Rel_Historico_Consumo_Compras : public TF_Relatorio_Default {
public:
    TF_Rel_Historico_Consumo_Compras();

    // The requests named by their sequential numbers (year digits then number digits), through a
    // key list of the session.
    void abreSolicitacoes(const QList<double>& sequenciais);

    db::Query Q_Relatorio;
    db::Query Q_Mes;
    db::Query Q_Dados;
    db::Query Q_Ultima_Compra;
    db::Query Q_Ultimo_Pedido;

    report::Label* QRLabelSolicitacao;
    report::Label* QRMemoConsumo;
    report::Label* QRLabelMedia;
    report::Label* QRLabelMinimo;
    report::Label* QRLabelEstoque;
    report::Label* QRLabelLeadTime;
    report::SubReport* QRSubCompras;
    report::SubReport* QRSubPedidos;

    // The request's own figures and lists, before its part prints.
    void DetailBeforePrint();

private:
    void constroiDetalhe();
    void constroiCompras(qreal topo);
    void constroiPedidos(qreal topo);
    void abreListas(double material, double empresa);
};
