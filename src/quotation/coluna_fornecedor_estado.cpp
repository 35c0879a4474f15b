// A supplier column after its participant was read: editors by the quotation's state, the close
// button, the status image, the credit notice and the send type.
#include "coluna_fornecedor.h"
#include "cotacao_compra_detalhe.h"
#include "platform/db/result_builder.h"
#include "platform/gui/standard_icon.h"
#include "platform/widgets/db_date_edit.h"
#include "platform/widgets/db_edit.h"
#include "platform/widgets/db_lookup_combo_box.h"
#include "platform/widgets/db_memo.h"
#include "platform/widgets/db_radio_group.h"
#include "translation.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <cstdlib>
#include <libpq-fe.h>
#include <vector>

namespace {

// The three status pictures of a participant, with their hints.
enum class Status { Nenhum, Liberado, Encerrada, Finalizada };

// Nenhum falls through to the empty string, so a participant without a status also loses any hint
// left by an earlier one.
QString textoStatus(Status status)
{
    switch (status) {
    case Status::Liberado:
        return Cotacao::tr("Liberado para digitação de preços");
    case Status::Encerrada:
        return Cotacao::tr("Cotação encerrada");
    case Status::Finalizada:
        return Cotacao::tr("Fornecedor finalizou digitação");
    case Status::Nenhum:
        break;
    }
    return {};
}

// Changes only the Base role on a copy of the widget's own palette, so its other colours stay as
// they are.
void pintaBase(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

}  // namespace

// The rows come from the map's reading, so the participant itself is not queried here. The
// parameters are still set first, because a later reading of Q_Fornecedor needs the process and
// the position. Without a participant at position k the row list is empty, the name labels are
// cleared, the column is hidden and the result is false.
bool ColunaFornecedor::abre(double anoProcesso, double numeroProcesso, const ColunasLidas& lidas)
{
    Q_Fornecedor.close();
    Q_Fornecedor.paramByName(QStringLiteral("ano_processo")).setAsFloat(anoProcesso);
    Q_Fornecedor.paramByName(QStringLiteral("numero_processo")).setAsFloat(numeroProcesso);
    // The query takes a range of positions; the same k at both ends narrows it to this column. For
    // column 3 the range is 3 to 3.
    Q_Fornecedor.paramByName(QStringLiteral("primeira")).setAsFloat(k);
    Q_Fornecedor.paramByName(QStringLiteral("ultima")).setAsFloat(k);
    std::vector<int> linha;
    const pg_result* participantes = lidas.participantes.get();
    const int ordem = PQfnumber(participantes, "ordem");
    for (int r = 0; r < PQntuples(participantes); ++r)
        if (std::atoi(PQgetvalue(participantes, r, ordem)) == k)
            linha.push_back(r);
    // Must be set before openRows, so that abrePrazos, when reached during the opening, filters
    // the map's payment conditions instead of querying them.
    lidas_ = &lidas;
    // Clears lidas_ on every way out, including an exception from openRows. The pointer refers to
    // the caller's object, and a later abrePrazos must read the conditions from the database.
    struct Esquece {
        const ColunasLidas*& lidas;
        ~Esquece() { lidas = nullptr; }
    } esquece{lidas_};
    Q_Fornecedor.openRows(db::copyRows(participantes, linha));
    const bool existe = temParticipante();
    txtRazaoFornecedor->setText(existe ? Q_Fornecedor.fieldByName(QStringLiteral("razao_social_fornecedor")).asString() : QString());
    txtVendedorFornecedor->setText(existe ? Q_Fornecedor.fieldByName(QStringLiteral("Vendedor")).asString() : QString());
    for (QWidget* parte : {static_cast<QWidget*>(PanelFornecedorBotoes), static_cast<QWidget*>(PanelFornecedorCotacao),
                           static_cast<QWidget*>(imgFornecedor)})
        parte->setVisible(existe);
    setVisible(existe);
    if (existe)
        mostraTipoEnvio();
    return existe;
}

void ColunaFornecedor::aposAbrir()
{
    db::Query& f = Q_Fornecedor;
    for (const char* campo : {"desconto", "acrescimo", "valor_frete", "valor_total"})
        f.fieldOptions(QLatin1String(campo)).displayFormat = QStringLiteral(",0.00");
    // Runs before the check for a participant, so the list of payment conditions is reloaded for
    // an empty column too.
    abrePrazos(f.fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    txtPrazoEntrega->setText(mapa_.descricaoPrazoEntrega());
    mostraAnexo();
    if (!temParticipante())
        return;

    const bool encerrada = f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1;
    // Delivery time and payment condition stay open on a closed quotation when the map permits
    // changes: with encerrada 1 and v_permiteAlterar 1 these two are editable while the other
    // terms are locked.
    const bool prazosLivres = !encerrada || mapa_.v_permiteAlterar != 0;
    // A locked editor takes the column's colour as its background, an open one is white.
    const auto habilita = [this](QWidget* w, bool ativo) {
        w->setEnabled(ativo);
        pintaBase(w, ativo ? QColor(Qt::white) : corColuna());
    };
    for (QWidget* w : std::initializer_list<QWidget*>{edtLocalEntrega, edtMoeda, edtObservacao, edtValorFrete, edtValidade})
        habilita(w, !encerrada);
    for (QWidget* w : std::initializer_list<QWidget*>{btnLocalEntrega, btnMoeda, rdgFretePorConta, ComboProposta, btnEnviarProposta,
                                                      btnExcluiFornecedor, btnImportaPlanilha, btnAdicDocumento, btnExcDocumento})
        w->setEnabled(!encerrada);
    habilita(edtPrazoEntrega, prazosLivres);
    habilita(cmbPrazoPagamento, prazosLivres);
    // Narrows what the loop above opened: the freight amount stays enabled only for tipo_frete
    // "F". On a closed quotation this is skipped, since the loop has already locked the editor.
    if (!encerrada)
        habilita(edtValorFrete, f.fieldByName(QStringLiteral("tipo_frete")).asString() == QLatin1String("F"));
    btnEncerrarCotacao->setText(encerrada ? Cotacao::tr("Desfazer Encerramento Cotação") : Cotacao::tr("Encerrar Cotação"));
    btnEncerrarCotacao->setIcon(platform::standardIcon(encerrada ? QStyle::SP_DialogResetButton : QStyle::SP_DialogApplyButton));
    atualizaImagemStatus();
    lblCreditoFornecedor->setVisible(f.fieldByName(QStringLiteral("tem_credito")).asFloat() > 0);
    homologacao = static_cast<int>(f.fieldByName(QStringLiteral("id_homolog_vigente")).asInteger());
    setProperty("Tag", homologacao);
}

// Fills the payment condition list in one of two ways: from the map's rows while abre() runs,
// otherwise by its own query. The supplier parameter is set in both cases, so a later reopening
// asks for the right supplier.
void ColunaFornecedor::abrePrazos(double codigoFornecedor)
{
    Q_PrazoPagamento.close();
    Q_PrazoPagamento.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codigoFornecedor);
    if (!lidas_) {
        Q_PrazoPagamento.open();
        return;
    }
    const pg_result* prazos = lidas_->prazos.get();
    const int fornecedor = PQfnumber(prazos, "codigo_fornecedor");
    std::vector<int> doFornecedor;
    // A null supplier marks a condition valid for all. For supplier 15, rows with null, 15 and 20
    // give the first two.
    for (int r = 0; r < PQntuples(prazos); ++r)
        if (PQgetisnull(prazos, r, fornecedor) || std::atof(PQgetvalue(prazos, r, fornecedor)) == codigoFornecedor)
            doFornecedor.push_back(r);
    // codigo_fornecedor comes after the query's own columns, so its index is also the number of
    // those columns.
    Q_PrazoPagamento.openRows(db::copyRows(prazos, doFornecedor, fornecedor));
}

void ColunaFornecedor::atualizaImagemStatus()
{
    const db::Query& f = Q_Fornecedor;
    // The tests run from the strongest state to the weakest: a participant that was invited and
    // then closed has both flags at 1 and shows as closed.
    Status status = Status::Nenhum;
    if (f.fieldByName(QStringLiteral("encerrada")).asInteger() == 1)
        status = Status::Encerrada;
    else if (f.fieldByName(QStringLiteral("encerrada_web")).asInteger() == 1)
        status = Status::Finalizada;
    else if (f.fieldByName(QStringLiteral("enviou_proposta")).asInteger() == 1)
        status = Status::Liberado;
    // Indexed by the Status value, so the order must follow the enum. SP_CustomBase stands for no
    // picture.
    static const QStyle::StandardPixmap figuras[] = {QStyle::SP_CustomBase, QStyle::SP_ArrowRight, QStyle::SP_DialogNoButton,
                                                    QStyle::SP_DialogYesButton};
    const QStyle::StandardPixmap figura = figuras[static_cast<int>(status)];
    imgFornecedor->setPixmap(figura == QStyle::SP_CustomBase ? QPixmap() : platform::standardIcon(figura).pixmap(22, 22));
    imgFornecedor->setToolTip(textoStatus(status));
}

// The stored send type in the column's box: 'E' item 1, 'I' item 0, 'W' the web item when the
// company uses the portal, else e-mail.
void ColunaFornecedor::mostraTipoEnvio()
{
    const QString tipo = Q_Fornecedor.fieldByName(QStringLiteral("tipo_envio_proposta")).asString();
    // An unknown or empty type leaves the box without a selection.
    int item = -1;
    if (tipo == QLatin1String("E"))
        item = 1;
    else if (tipo == QLatin1String("I"))
        item = 0;
    else if (tipo == QLatin1String("W"))
        item = mapa_.utilizaProcessoWeb() ? 2 : 1;
    // A change of item runs tipoEnvioClick through the box's signal; the same item does not.
    if (ComboProposta->currentIndex() == item)
        tipoEnvioClick();
    else
        ComboProposta->setCurrentIndex(item);
}

void ColunaFornecedor::tipoEnvioClick()
{
    struct Envio {
        const char* botao;
        const char* dica;
        QStyle::StandardPixmap figura;
        bool condicoes;
        bool formato;
    };
    // Indexed by the item of ComboProposta: 0 print, 1 e-mail, 2 web. The texts are only marked
    // for translation here and translated on use, so they follow the current language.
    static const Envio envios[] = {
        {QT_TRANSLATE_NOOP("Cotacao", "Imprimir Proposta"), QT_TRANSLATE_NOOP("Cotacao", "Imprimir a Proposta Compra"),
         QStyle::SP_FileIcon, true, false},
        {QT_TRANSLATE_NOOP("Cotacao", "Enviar Proposta"), QT_TRANSLATE_NOOP("Cotacao", "Enviar por E-mail a Proposta Compra"),
         QStyle::SP_ArrowForward, true, true},
        {QT_TRANSLATE_NOOP("Cotacao", "Enviar Convite"), QT_TRANSLATE_NOOP("Cotacao", "Enviar Convite por E-mail da Proposta Compra"),
         QStyle::SP_DriveNetIcon, false, false},
    };
    const int tipo = ComboProposta->currentIndex();
    // With nothing selected the index is -1, and the button and its neighbours keep their last
    // look.
    if (tipo < 0 || tipo >= static_cast<int>(std::size(envios)))
        return;
    const Envio& envio = envios[tipo];
    btnEnviarProposta->setText(Cotacao::tr(envio.botao));
    btnEnviarProposta->setToolTip(Cotacao::tr(envio.dica));
    btnEnviarProposta->setIcon(platform::standardIcon(envio.figura));
    btnCadastroPrazoPagamento->setVisible(envio.condicoes);
    cmbFormatoAnexo->setVisible(envio.formato);
}

// A refused save (winners exist, or another user changed the participant since it was read)
// leaves a participant the buyer was not editing as it was read, not in an edit of its own.
void ColunaFornecedor::marcaPropostaEnviada()
{
    db::Query& f = Q_Fornecedor;
    // A participant already marked is not saved again; only its picture is refreshed.
    if (f.fieldByName(QStringLiteral("enviou_proposta")).asInteger() == 0) {
        // Read before edit() changes the state, because the failure path must know whose edit it
        // was. If the buyer was already editing, post() saves those changes along with the mark,
        // and a refusal leaves the edit open.
        const bool editando = emEdicao();
        if (!editando)
            f.edit();
        f.fieldByName(QStringLiteral("enviou_proposta")).setValue(1);
        try {
            f.post();
        } catch (...) {
            if (!editando) {
                f.cancel();
                f.cancelUpdates();
            }
            // The caller still learns of the refusal, and the status picture is not refreshed.
            throw;
        }
    }
    atualizaImagemStatus();
}
