/*
 * Brings a supplier's filled-in proposal workbook into that supplier's column of the quotation
 * map, in three steps. LePlanilhaProposta checks that the sheet belongs to the expected process
 * and supplier and reads its material lines; ComparaComMapa sets them against the map and lists
 * what would change, without writing; GravaImportacao writes that list in one transaction. A wrong
 * workbook stops everything with an error, while a bad line is only added to the refusals and the
 * others go on. Changes travel as field prefixes without the column's position, which is added
 * again when writing.
 */
#include "importa_planilha.h"

#include "mapa_cotacao.h"
#include "planilha_proposta.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/display_format.h"
#include "platform/errors.h"
#include "platform/spreadsheet/workbook.h"
#include "preco_item.h"
#include "translation.h"

#include <cmath>
#include <map>

namespace {

using namespace planilha_proposta;

// Longest brand accepted, counted in QString characters: 100 pass, and 101 refuse the whole line
// instead of cutting the text.
constexpr int kTamanhoMarca = 100;

// A cell as the reader found it: empty, a number, or something that is no number (its text).
struct Celula {
    std::optional<double> numero;
    QString texto;
    // Text that is no number also leaves numero unset, so both members are needed to tell a blank
    // cell from a bad one.
    bool vazia() const { return !numero && texto.isEmpty(); }
};

// A number typed as text still counts as a number if it parses, and text made only of spaces
// counts as blank. Other contents keep some text and no number, so a numeric column refuses them
// with that text in the message instead of skipping them as blank.
Celula celula(const spreadsheet::Sheet& folha, int linha, int coluna)
{
    const spreadsheet::Cell* c = folha.cell(linha, coluna);
    if (!c)
        return {};
    if (const double* numero = std::get_if<double>(&c->value))
        return {*numero, platform::formatFloat(QString(), *numero)};
    if (const QString* texto = std::get_if<QString>(&c->value)) {
        const QString limpo = texto->trimmed();
        return {limpo.isEmpty() ? std::nullopt : platform::parseNumber(limpo), limpo};
    }
    if (const bool* logico = std::get_if<bool>(&c->value))
        return {std::nullopt, *logico ? QStringLiteral("TRUE") : QStringLiteral("FALSE")};
    return {std::nullopt, QStringLiteral("#ERRO")};
}

QString processo(double ano, double numero)
{
    return QString::number(ano, 'f', 0) + QLatin1Char('/') + QString::number(numero, 'f', 0);
}

// The explicit format matters: by default QString::number keeps six significant digits and would
// show 1234567 as 1.23457e+06.
QString codigo(double valor) { return QString::number(valor, 'f', 0); }

// The checks go from general to particular: first that all three identifying numbers are there,
// then the process, then the supplier. Each failure throws, so no material line is read from a
// sheet meant for another column.
void verificaIdentificacao(const spreadsheet::Sheet& folha, const IdentificacaoProposta& esperada)
{
    const auto numero = [&folha](int coluna) { return celula(folha, kLinhaIdentificacao, coluna).numero; };
    const std::optional<double> ano = numero(kColunaAnoProcesso);
    const std::optional<double> numeroProcesso = numero(kColunaNumeroProcesso);
    const std::optional<double> fornecedor = numero(kColunaFornecedor);
    if (!ano || !numeroProcesso || !fornecedor)
        throw platform::Error(Cotacao::tr("A planilha não é uma proposta de cotação (COTACAO.XLS) enviada por este sistema."));
    if (*ano != esperada.anoProcesso || *numeroProcesso != esperada.numeroProcesso)
        throw platform::Error(Cotacao::tr("A planilha é a proposta do processo %1, não do processo %2: nada foi importado.")
                                  .arg(processo(*ano, *numeroProcesso), processo(esperada.anoProcesso, esperada.numeroProcesso)));
    if (*fornecedor != esperada.codigoFornecedor)
        throw platform::Error(
            Cotacao::tr("A planilha é a proposta do fornecedor %1, não do fornecedor %2 desta coluna: nada foi importado.")
                .arg(codigo(*fornecedor), codigo(esperada.codigoFornecedor)));
}

// The titles of the supplier's columns, as the workbook names them.
QString tituloColuna(Coluna coluna)
{
    switch (coluna) {
    case QuantidadeOfertada: return Cotacao::tr("QTDE OFERTADA");
    case ValorUnitario: return Cotacao::tr("VALOR UNITÁRIO");
    case PercentualIpi: return Cotacao::tr("% IPI");
    case PercentualIcms: return Cotacao::tr("% ICMS");
    case ValorIcmsSt: return Cotacao::tr("ICMS ST");
    case Marca: return Cotacao::tr("MARCA");
    case PrazoEntrega: return Cotacao::tr("PRAZO ENTREGA");
    // leLinha asks only for the seven titles above; a new column checked there needs its case
    // here, or the refusal would name no column.
    default: return {};
    }
}

// Reads one material line; the reason it cannot be read otherwise.
std::optional<QString> leLinha(const spreadsheet::Sheet& folha, int linha, LinhaPlanilha& lida)
{
    const auto recusa = [&](Coluna coluna, const QString& texto) {
        return Cotacao::tr("Linha %1, %2: \"%3\" não é um valor válido.").arg(linha + 1).arg(tituloColuna(coluna), texto);
    };
    const std::pair<Coluna, std::optional<double>*> numeros[] = {
        {QuantidadeOfertada, &lida.quantidadeCompra}, {ValorUnitario, &lida.valorUnitario}, {PercentualIpi, &lida.percentualIpi},
        {PercentualIcms, &lida.percentualIcms},       {ValorIcmsSt, &lida.valorIcmsSt},     {PrazoEntrega, &lida.prazoEntrega},
    };
    for (const auto& [coluna, destino] : numeros) {
        // A blank cell leaves its field unset, which later keeps the map's value. A typed 0 is
        // different: it is read as a value and can replace what the map has.
        const Celula c = celula(folha, linha, coluna);
        if (c.vazia())
            continue;
        // Negative numbers are refused everywhere and fractions only in the delivery time: 10
        // passes there, 10.5 does not. The first bad cell refuses the line, and the caller drops
        // what was already read from it.
        if (!c.numero || *c.numero < 0 || (coluna == PrazoEntrega && std::floor(*c.numero) != *c.numero))
            return recusa(coluna, c.texto);
        *destino = *c.numero;
    }
    const Celula marca = celula(folha, linha, Marca);
    if (marca.texto.size() > kTamanhoMarca)
        return recusa(Marca, marca.texto);
    if (!marca.vazia())
        lida.marca = marca.texto;
    return std::nullopt;
}

// What the column shows in one field of a material row.
struct ColunaNaLinha {
    const MapaCotacao& mapa;
    int k;
    // May be -1 when the map has no such material, so the row must be checked before valor or
    // numero is called.
    int linha;
    // Reads by row number, so comparing does not depend on which record of the map is current.
    QVariant valor(const char* prefixo) const { return mapa.Q_Material.valueAt(linha, mapa.campo(prefixo, k).index()); }
    double numero(const char* prefixo) const { return valor(prefixo).toDouble(); }
};

bool mudou(const QVariant& anterior, const QVariant& novo)
{
    // Nulls are settled first because a null converts to 0 or to empty text: going from null to a
    // typed 0 is a change and would otherwise be missed.
    if (db::isNullValue(anterior))
        return !db::isNullValue(novo);
    // The new value's type picks the comparison, so a numeric field is compared as a number even
    // when the map holds it in another numeric type.
    if (novo.metaType().id() == QMetaType::Double)
        return anterior.toDouble() != novo.toDouble();
    return anterior.toString() != novo.toString();
}

// Starts from the item as the map shows it and lays the workbook's values over it, so the new
// total mixes both. With 10 units at 5 in the map and only a unit price of 4 in the sheet, one
// change is listed, 5 to 4, and the total is computed with the 10 units kept.
MaterialAlterado comparaLinha(const ColunaNaLinha& atual, const LinhaPlanilha& lida)
{
    MaterialAlterado m;
    m.codigoMaterial = atual.mapa.Q_Material.valueAt(atual.linha, atual.mapa.campo("codigo_material").index());
    m.nomeMaterial = atual.mapa.Q_Material.valueAt(atual.linha, atual.mapa.campo("nome_material").index()).toString();

    ValoresItem item;
    item.tipoImposto = atual.valor("tipo_imposto_").toString();
    item.valorUnitario = atual.numero("valor_unitario_");
    item.quantidadeCompra = atual.numero("quantidade_compra_");
    item.valorImposto = atual.numero("valor_imposto_");
    item.percentualIcms = atual.numero("percentual_icms_");
    item.valorIcmsSt = atual.numero("valor_icms_st_");
    item.valorDesconto = atual.numero("valor_desconto_");
    item.valorAcrescimo = atual.numero("valor_acrescimo_");
    m.totalAnterior = atual.numero("valor_total_");

    const auto muda = [&](const char* prefixo, const QVariant& novo) {
        const QVariant anterior = atual.valor(prefixo);
        if (mudou(anterior, novo))
            m.valores.push_back({QLatin1String(prefixo), anterior, novo});
    };
    // Lists the change, if there is one, and also updates the item used for the new total; an
    // unset value touches neither.
    const auto numero = [&](const char* prefixo, const std::optional<double>& lido, double& campo) {
        if (!lido)
            return;
        muda(prefixo, *lido);
        campo = *lido;
    };
    numero("quantidade_compra_", lida.quantidadeCompra, item.quantidadeCompra);
    numero("valor_unitario_", lida.valorUnitario, item.valorUnitario);
    // One percentage is enough to switch the tax type to "%", and the other then becomes 0 instead
    // of keeping a figure entered under the former type. IPI 5 with ICMS blank gives 5 and 0; with
    // both blank, the type and both values stay.
    if (lida.percentualIpi || lida.percentualIcms) {
        muda("tipo_imposto_", QStringLiteral("%"));
        item.tipoImposto = QStringLiteral("%");
        numero("valor_imposto_", lida.percentualIpi.value_or(0), item.valorImposto);
        numero("percentual_icms_", lida.percentualIcms.value_or(0), item.percentualIcms);
    }
    numero("valor_icms_st_", lida.valorIcmsSt, item.valorIcmsSt);
    // Brand and delivery time are only listed as changes, since they take no part in the item
    // passed to ValorTotalItem.
    if (lida.marca)
        muda("marca_", *lida.marca);
    if (lida.prazoEntrega)
        muda("prazo_entrega_", *lida.prazoEntrega);
    m.totalNovo = ValorTotalItem(item);
    return m;
}

}  // namespace

PlanilhaProposta LePlanilhaProposta(const spreadsheet::Workbook& livro, const IdentificacaoProposta& esperada)
{
    if (livro.sheets.empty())
        throw platform::Error(Cotacao::tr("A planilha não é uma proposta de cotação (COTACAO.XLS) enviada por este sistema."));
    const spreadsheet::Sheet& folha = livro.sheets.front();
    verificaIdentificacao(folha, esperada);
    PlanilhaProposta planilha;
    for (const auto& [posicao, c] : folha.cells) {
        // A material line is recognised by a numeric cell in the code column. The identification
        // row is left out because verificaIdentificacao has already read it, and rows with text in
        // that column, such as titles, are passed over without a refusal.
        if (posicao.column != Codigo || posicao.row == kLinhaIdentificacao)
            continue;
        const double* material = std::get_if<double>(&c.value);
        if (!material)
            continue;
        LinhaPlanilha lida;
        lida.linha = posicao.row + 1;
        lida.codigoMaterial = *material;
        if (const std::optional<QString> recusa = leLinha(folha, posicao.row, lida))
            planilha.recusadas << *recusa;
        else
            planilha.linhas.push_back(std::move(lida));
    }
    return planilha;
}

ImportacaoPlanilha ComparaComMapa(const MapaCotacao& mapa, int k, const PlanilhaProposta& planilha)
{
    ImportacaoPlanilha importacao;
    importacao.recusadas = planilha.recusadas;
    std::map<double, int> linhaDoMaterial;
    const int codigo = mapa.campo("codigo_material").index();
    // Indexes the map's rows by material code once, so each workbook line finds its row without
    // moving the map's cursor.
    for (int r = 0; r < mapa.Q_Material.recordCount(); ++r)
        linhaDoMaterial[mapa.Q_Material.valueAt(r, codigo).toDouble()] = r;

    std::map<double, int> lidos;   // material -> the workbook line it was read from
    for (const LinhaPlanilha& lida : planilha.linhas) {
        const QString material = QString::number(lida.codigoMaterial, 'f', 0);
        const auto linha = linhaDoMaterial.find(lida.codigoMaterial);
        const ColunaNaLinha atual{mapa, k, linha == linhaDoMaterial.end() ? -1 : linha->second};
        // The row test has to come first, as -1 cannot be read. A null encerrada_ is taken to mean
        // that this supplier has no item for the material.
        if (atual.linha < 0 || db::isNullValue(atual.valor("encerrada_"))) {
            importacao.recusadas
                << Cotacao::tr("Linha %1: o material %2 não está na cotação deste fornecedor.").arg(lida.linha).arg(material);
            continue;
        }
        if (const auto [anterior, novo] = lidos.emplace(lida.codigoMaterial, lida.linha); !novo) {
            importacao.recusadas << Cotacao::tr("Linha %1: o material %2 já foi lido na linha %3.")
                                        .arg(lida.linha)
                                        .arg(material)
                                        .arg(anterior->second);
            continue;
        }
        MaterialAlterado alterado = comparaLinha(atual, lida);
        // A line equal to the map is neither a change nor a refusal and simply does not appear in
        // the result.
        if (!alterado.valores.empty())
            importacao.materiais.push_back(std::move(alterado));
    }
    return importacao;
}

void GravaImportacao(MapaCotacao& mapa, int k, const ImportacaoPlanilha& importacao)
{
    db::Query& materiais = mapa.Q_Material;
    try {
        // Declared inside the try so that unwinding destroys it before the catch block runs and
        // the materials are reopened.
        db::Transaction transacao(materiais.connection());
        for (const MaterialAlterado& m : importacao.materiais) {
            // Moves the cursor to the material's row, which the field writes below depend on. A
            // material gone since the comparison stops the whole import, not just its own row.
            if (!materiais.locate({QStringLiteral("codigo_material")}, {m.codigoMaterial}))
                throw platform::Error(Cotacao::tr("O material %1 não está mais neste processo.").arg(m.nomeMaterial));
            materiais.edit();
            // The prefix and k together name the field in this supplier's column. The Latin-1 copy
            // lives only until the statement ends.
            for (const ValorAlterado& v : m.valores)
                mapa.campo(v.prefixo.toLatin1().constData(), k).setValue(v.novo);
            materiais.post();
        }
        transacao.commit();
    } catch (...) {
        // A failure between edit and post leaves the row in edit state, so the pending values are
        // dropped before reopening. The error then goes on to the caller.
        if (materiais.state() == db::State::Edit)
            materiais.cancel();
        mapa.reabreMateriais();
        throw;
    }
}

QString TituloCampoImportado(const QString& prefixo)
{
    // Covers the eight prefixes comparaLinha can list. A field added there needs a title here, or
    // its raw prefix is returned.
    static const std::pair<const char*, const char*> titulos[] = {
        {"quantidade_compra_", QT_TRANSLATE_NOOP("Cotacao", "Disp.")},
        {"valor_unitario_", QT_TRANSLATE_NOOP("Cotacao", "Unitário")},
        {"tipo_imposto_", QT_TRANSLATE_NOOP("Cotacao", "Tipo")},
        {"valor_imposto_", QT_TRANSLATE_NOOP("Cotacao", "IPI")},
        {"percentual_icms_", QT_TRANSLATE_NOOP("Cotacao", "%ICMS")},
        {"valor_icms_st_", QT_TRANSLATE_NOOP("Cotacao", "ST")},
        {"marca_", QT_TRANSLATE_NOOP("Cotacao", "Marca")},
        {"prazo_entrega_", QT_TRANSLATE_NOOP("Cotacao", "Prazo Entrega")},
    };
    for (const auto& [campo, titulo] : titulos)
        if (prefixo == QLatin1String(campo))
            return Cotacao::tr(titulo);
    return prefixo;
}
