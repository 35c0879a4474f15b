#pragma once

#include "platform/db/update_sql.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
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
};
// Reads id_cotacao_compra, ano_processo, numero_processo, codigo_empresa and data_abertura.
ProcessoCotacao LeProcessoCotacao(const db::Query& processo);

// A participant as its supplier column holds it (the row of Q_Fornecedor_k).
struct ParticipanteCotacao {
    double idCotacaoCompraFornecedor = 0;
    double codigoFornecedor = 0;
    double codigoMoeda = 0;
};

// The quotation map's material query: one row per material of the process and, in the same
// row, the fields of each participant k = 1..N ("valor_unitario_3"). Builds and opens the
// statement, formats and guards the fields, recomputes a row's prices, checks a row before it
// is stored and writes it back to the participants' item rows after.
//
// It works on the query it is given (the map's Q_Material), which it switches to cached
// updates with an update object without statements: a stored row reaches the database through
// the write-back, and an inserted row is dropped at once. It installs the query's
// beforePost, afterPost and afterInsert handlers; the map keeps afterOpen and calls
// DepoisDeAbrir from it.
class ConsultaMateriais {
public:
    explicit ConsultaMateriais(db::Query& materiais);
    ConsultaMateriais(const ConsultaMateriais&) = delete;
    ConsultaMateriais& operator=(const ConsultaMateriais&) = delete;

    db::Query& Q_Material;

    void setProcesso(const ProcessoCotacao& processo) { processo_ = processo; }
    const ProcessoCotacao& processo() const { return processo_; }
    // The company applies the food-safety rules (UTILIZA_NORMATIVA_BRC = 1).
    void setUtilizaNormativaBrc(bool utiliza) { utilizaNormativaBrc_ = utiliza; }
    bool utilizaNormativaBrc() const { return utilizaNormativaBrc_; }

    // Traced materials of the process, -1 when not applicable or unknown; set by DepoisDeAbrir.
    int FItensRastreados = -1;

    // Participant k (1..N) when its column's query has a row; none otherwise.
    std::function<std::optional<ParticipanteCotacao>(int k)> participante;
    // Asks participant k's quantity justification; true when one was given. Unset: none given.
    std::function<bool(int k)> justificaQuantidade;
    // Recomputes participant k's total after its item rows were written (ValorTotalFornecedor).
    std::function<void(int k)> valorTotalFornecedor;
    // Puts the focus on participant k's price grid.
    std::function<void(int k)> focaGradeFornecedor;

    // The participant hook's answer for position k (none when the hook is unset).
    std::optional<ParticipanteCotacao> participanteDaColuna(int k) const;

    // N: the participants of the process's quotation, read now.
    int TotalFornecedores() const;
    // N of the statement the query holds.
    int fornecedoresNaConsulta() const { return fornecedores_; }
    // 'N' when the quotation's participants quote in one currency, else 'S'.
    static QString ConverterCotacao(double idCotacaoCompra);

    // Builds the statement for the current N, binds its parameters and opens the query.
    void MontaConsultaMateriais();
    // The work after opening: formats, editability and FItensRastreados. True when the
    // food-safety emblem is to be shown.
    bool DepoisDeAbrir();
    void AplicaFormatos();
    // Column k's price fields are editable when its item row exists and its quotation is open;
    // read from the current row.
    void AplicaEdicao();

    // Item totals, converted totals, ideal value and percentages of the row in edit.
    void RecalculaTotalItem();

    // The save checks (beforePost) and the write-back (afterPost).
    void Q_MaterialBeforePost();
    void Q_MaterialAfterPost();

    // Participant k's field of the current row: campo("valor_unitario_", 3).
    db::Field& campo(const char* prefixo, int k) const;
    db::Field& campo(const char* nome) const;

private:
    double taxaConversao(int k) const;
    double menorValor(const std::vector<std::pair<int, double>>& totais) const;

    ProcessoCotacao processo_;
    bool utilizaNormativaBrc_ = false;
    int fornecedores_ = 0;
    db::UpdateSql semInstrucoes_;
};
