#pragma once

#include "platform/db/update_sql.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace db {
class Field;
class Query;
}  // namespace db

// The purchase process whose quotation the map shows (from the map's MainTable row).
struct ProcessoCotacao {
    double idCotacaoCompra = 0;
    double anoProcesso = 0;
    double numeroProcesso = 0;
    double codigoEmpresa = 0;
    QDate dataAbertura;

    // "2026/2": year and number, as the process list shows them.
    QString processoCompra() const;
};
// Reads id_cotacao_compra, ano_processo, numero_processo, codigo_empresa and data_abertura.
ProcessoCotacao LeProcessoCotacao(const db::Query& processo);

// A participant of the quotation as the map read it when it opened.
struct ParticipanteCotacao {
    int ordem = 0;
    double idCotacaoCompraFornecedor = 0;
    double codigoFornecedor = 0;
    double codigoMoeda = 0;
    // The currency's value on the process opening date; 1 while every participant quotes in
    // one currency.
    double taxa = 1;
};

// The model of the quotation map: the process, its participants with their currency and rate
// (read once per opening), and the material query: one row per material of the process and, in
// the same row, the fields of each participant k = 1..N ("valor_unitario_3"). It builds and opens
// the comparison statement, formats and guards the fields, recomputes a row's prices, checks a
// row before it is stored and writes back the participants the buyer changed.
//
// It works on the query it is given (the map's Q_Material), which it switches to cached updates
// with an update object without statements: a stored row reaches the database through the
// write-back, and an inserted row is dropped at once. It installs the query's beforePost,
// afterPost and afterInsert handlers; the map keeps afterOpen and calls DepoisDeAbrir from it.
// Screens and dialogs hold the model by reference and hear of written rows by signal.
class MapaCotacao : public QObject {
    Q_OBJECT

public:
    explicit MapaCotacao(db::Query& materiais, QObject* parent = nullptr);
    MapaCotacao(const MapaCotacao&) = delete;
    MapaCotacao& operator=(const MapaCotacao&) = delete;

    db::Query& Q_Material;

    void setProcesso(const ProcessoCotacao& processo) { processo_ = processo; }
    const ProcessoCotacao& processo() const { return processo_; }
    // The company applies the food-safety rules (UTILIZA_NORMATIVA_BRC = 1).
    void setUtilizaNormativaBrc(bool utiliza) { utilizaNormativaBrc_ = utiliza; }
    bool utilizaNormativaBrc() const { return utilizaNormativaBrc_; }

    // Traced materials of the process, -1 when not applicable or unknown; set by DepoisDeAbrir.
    int FItensRastreados = -1;

    // Asks participant k's quantity justification; true when one was given. Unset: none given.
    std::function<bool(int k)> justificaQuantidade;
    // Puts the focus on participant k's price grid.
    std::function<void(int k)> focaGradeFornecedor;

    // Reads the participants of the process's quotation with their rates (one statement).
    void leParticipantes();
    const std::vector<ParticipanteCotacao>& participantes() const { return participantes_; }
    // The participant at position k as last read; none when there is none.
    const ParticipanteCotacao* participante(int k) const;
    // N: the participants at the last reading.
    int TotalFornecedores() const { return static_cast<int>(participantes_.size()); }
    // 'N' when the participants quote in one currency, else 'S' (at the last reading).
    QString converter() const { return converter_; }
    // N of the statement the query holds.
    int fornecedoresNaConsulta() const { return fornecedores_; }

    // Reads the participants again (unless told they were just read), builds the statement for
    // their N, binds its parameters and opens the query.
    void MontaConsultaMateriais(bool releParticipantes = true);
    // Opens the material query again on the same participants, back on the current material;
    // for the dialogs that changed its rows on the server.
    void reabreMateriais();
    // The work after opening: formats, editability and FItensRastreados. True when the
    // food-safety emblem is to be shown.
    bool DepoisDeAbrir();
    void AplicaFormatos();
    // Column k's price fields are editable when its item row exists and its quotation is open;
    // read from the current row.
    void AplicaEdicao();

    // Item totals, converted totals, ideal value and percentages of the row in edit.
    void RecalculaTotalItem();

    // beforePost: the save checks, then the write-back of the participants the buyer changed, in
    // one statement. A refusal or a failure leaves the row in edit with the typed values.
    void Q_MaterialBeforePost();
    // afterPost: the row now holds what the database holds; participantGravado per participant.
    void Q_MaterialAfterPost();

    // Participant k's field of the current row: campo("valor_unitario_", 3).
    db::Field& campo(const char* prefixo, int k) const;
    db::Field& campo(const char* nome) const;

signals:
    // Participant k's items were written; valorTotal is its total the server computed anew.
    void participanteGravado(int k, double valorTotal);

private:
    // Fields of column k that the buyer types while the participant's quotation is open; a change
    // in any of them writes the participant.
    static constexpr const char* kCamposDigitados[] = {
        "quantidade_compra_", "unidade_compra_", "valor_unitario_", "valor_imposto_", "percentual_icms_", "tipo_imposto_",
        "marca_",             "prazo_entrega_",  "valor_acrescimo_", "valor_desconto_", "valor_icms_st_",
    };

    // Positions whose item values the buyer changed in the row in edit.
    std::vector<int> participantesAlterados() const;
    // Writes the changed participants and those whose quantity justification is cleared.
    void gravaLinha(const std::vector<int>& justificativasLimpas);

    ProcessoCotacao processo_;
    bool utilizaNormativaBrc_ = false;
    std::vector<ParticipanteCotacao> participantes_;
    QString converter_ = QStringLiteral("N");
    int fornecedores_ = 0;
    std::vector<std::pair<int, double>> gravados_;   // (k, new total) of the last write-back
    db::UpdateSql semInstrucoes_;
};
