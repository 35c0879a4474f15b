/*
 * Edits the contact data of one supplier. Altera is the entry point: it loads the supplier's row
 * into Q_Fornecedor and hands the query to AlteraRegistro. Code and CNPJ are read-only and the two
 * company names are disabled when the form is shown, which leaves salesperson, telephone, fax and
 * e-mail to be changed.
 */
#include "cotacao_compra_detalhe_fornecedor.h"

#include "instrucoes.h"
#include "platform/widgets/db_edit.h"
#include "translation.h"

#include <QFormLayout>
#include <QLabel>
#include <QToolButton>

TF_CotacaoCompraDetalheFornecedor::TF_CotacaoCompraDetalheFornecedor(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_CotacaoCompraDetalheFornecedor"));
    resize(480, 300);
    // Without cached updates the post writes at once, so closing asks nothing.
    Upd_Fornecedor.modifySql = SqlCotacao(QStringLiteral("participante_dialogo/fornecedor_update"));
    Q_Fornecedor.setParent(this);
    Q_Fornecedor.setObjectName(QStringLiteral("Q_Fornecedor"));
    Q_Fornecedor.setSql(SqlCotacao(QStringLiteral("participante_dialogo/fornecedor")));
    Q_Fornecedor.setUpdateObject(&Upd_Fornecedor);

    B_Novo->hide();
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);

    auto* formulario = new QFormLayout;
    // Creates one row of the form and binds it to Q_Fornecedor. The labels go into rotulos_ in
    // call order, which has to match the order of the texts in retranslate. A tamanho of 0 sets no
    // length limit.
    const auto editor = [&](const char* nome, const char* campo, ui::CharCase caixa, int tamanho = 0) {
        auto* e = new ui::DbEdit(Panel_Client);
        e->setObjectName(QLatin1String(nome));
        e->setField(&Q_Fornecedor, QLatin1String(campo));
        e->setCharCase(caixa);
        if (tamanho > 0)
            e->setMaxLength(tamanho);
        auto* rotulo = new QLabel(Panel_Client);
        rotulo->setBuddy(e);
        rotulos_ << rotulo;
        formulario->addRow(rotulo, e);
        return e;
    };
    edtCodigo = editor("edtCodigo", "CODIGO_FORNECEDOR", ui::CharCase::Normal);
    edtCnpj = editor("edtCnpj", "CGC", ui::CharCase::Normal);
    edtRazaoSocial = editor("edtRazaoSocial", "RAZAO_SOCIAL", ui::CharCase::Upper);
    edtNomeFantasia = editor("edtNomeFantasia", "NOME_FANTASIA", ui::CharCase::Upper);
    edtVendedor = editor("edtVendedor", "NOME_VENDEDOR", ui::CharCase::Upper);
    edtTelefone = editor("edtTelefone", "FONE", ui::CharCase::Normal, 15);
    edtFax = editor("edtFax", "FAX", ui::CharCase::Normal, 15);
    edtEMail = editor("edtEMail", "E_MAIL", ui::CharCase::Lower);
    for (ui::DbEdit* somenteLeitura : {edtCodigo, edtCnpj}) {
        somenteLeitura->setReadOnly(true);
        somenteLeitura->setFocusPolicy(Qt::NoFocus);
    }
    clientLayout()->addLayout(formulario);
    clientLayout()->addStretch(1);
    // The first field that can be edited, as the four before it are read-only or disabled.
    FirstTabField = edtVendedor;
    retranslate();
}

void TF_CotacaoCompraDetalheFornecedor::retranslate()
{
    TF_DetailGrid2::retranslate();
    setWindowTitle(Cotacao::tr("Detalhes Participante"));
    const char* textos[] = {QT_TRANSLATE_NOOP("Cotacao", "Código"),        QT_TRANSLATE_NOOP("Cotacao", "CNPJ"),
                            QT_TRANSLATE_NOOP("Cotacao", "Razão Social"),  QT_TRANSLATE_NOOP("Cotacao", "Nome Fantasia"),
                            QT_TRANSLATE_NOOP("Cotacao", "Vendedor"),      QT_TRANSLATE_NOOP("Cotacao", "Telefone"),
                            QT_TRANSLATE_NOOP("Cotacao", "Fax"),           QT_TRANSLATE_NOOP("Cotacao", "E-Mail")};
    // Label and text are matched by position: index 4 is the fifth editor call, edtVendedor, and
    // gets "Vendedor". The loop runs over the labels, so textos needs at least as many entries.
    for (qsizetype i = 0; i < rotulos_.size(); ++i)
        rotulos_[i]->setText(Cotacao::tr(textos[i]));
}

void TF_CotacaoCompraDetalheFornecedor::FormShow()
{
    edtRazaoSocial->setEnabled(false);
    edtNomeFantasia->setEnabled(false);
}

void TF_CotacaoCompraDetalheFornecedor::Altera(double codigoFornecedor)
{
    // Closed first so that the row is read again for the new code when the same dialog is used for
    // another supplier.
    Q_Fornecedor.close();
    Q_Fornecedor.paramByName(QStringLiteral("codigo_fornecedor")).setAsFloat(codigoFornecedor);
    Q_Fornecedor.open();
    AlteraRegistro(&Q_Fornecedor);
}
