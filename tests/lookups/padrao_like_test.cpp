// "%", "_" and "\" typed into any search that compares with LIKE are searched as typed: the
// lookups' free search, the global lookup's word search and both filters, on the real database.
#include "framework/filtra_consulta.h"
#include "framework/filtro_global.h"
#include "framework/filtro_global2.h"
#include "framework/pesquisa_global.h"
#include "framework/pesquisa_global2.h"
#include "framework/pesquisa_like.h"
#include "lookup_fixture.h"
#include "platform/db/query.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {

const QString kMateriais = QStringLiteral("SELECT codigo \"Código\", nome \"Descrição\" FROM material_pesquisa");

struct CasoLike {
    PosicaoLike posicao;
    const char* texto;
    const char* codigos;  // what the search finds; a live wildcard would find more
};

void PrintTo(const CasoLike& c, std::ostream* os) { *os << static_cast<int>(c.posicao) << " \"" << c.texto << '"'; }

// Beside the fixture's five materials (none with these characters): pairs that a live wildcard
// would confuse.
constexpr const char* kMateriaisComCaracteres =
    "insert into material_pesquisa values (30, 'DESCONTO 50% OFF', null, 1), (31, 'DESCONTO 50 PCT OFF', null, 1),"
    " (32, 'FIO_2', null, 1), (33, 'FIOX2', null, 1), (34, 'PASTA C:\\TEMP', null, 1), (35, 'PASTA C:TEMP', null, 1)";

const CasoLike kCasos[] = {
    {PosicaoLike::Contendo, "%", "30"},                // live: every row
    {PosicaoLike::Contendo, "%%", ""},                 // live: every row
    {PosicaoLike::Contendo, "50%", "30"},              // live: 30 31
    {PosicaoLike::Iniciado, "DESCONTO 50%", "30"},     // live: 30 31
    {PosicaoLike::Contendo, "_", "32"},                // live: every row
    {PosicaoLike::Contendo, "FIO_2", "32"},            // live: 32 33
    {PosicaoLike::Iniciado, "FIO_", "32"},             // live: 32 33
    {PosicaoLike::Finalizado, "_2", "32"},             // live: 32 33
    {PosicaoLike::Contendo, "\\", "34"},               // live: an error (pattern ends in the escape)
    {PosicaoLike::Contendo, "C:\\T", "34"},            // live: 35 ("\T" is a plain T)
    {PosicaoLike::Finalizado, "C:\\TEMP", "34"},       // live: 35
    {PosicaoLike::Contendo, "\\%", ""},                // live: 30 ("\%" is a plain %)
    {PosicaoLike::Contendo, "PORCA", "2"},             // no special character: as before
};

// One search: what it finds for a text typed at a place.
using Pesquisa = std::function<QString(PosicaoLike, const QString&)>;

class LikeLiteral : public LookupTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        LookupTest::SetUp();
        exec(kMateriaisComCaracteres);
    }

    // The lookups' free search (TF_PesquisaGlobal2, "&Idêntico") on the description.
    QString pesquisaLivre(PosicaoLike posicao, const QString& texto)
    {
        static const char* const operadores[] = {"Contendo", "Iniciado", "Finalizado"};
        TF_PesquisaGlobal2 form;
        QString achados;
        dialogs.expectForm<TF_PesquisaGlobal2>([&](TF_PesquisaGlobal2& f) {
            f.ComboBox1->setCurrentText("Descrição");
            f.ComboBox2->setCurrentText(operadores[static_cast<int>(posicao)]);
            f.RadioIdentico->setChecked(true);
            f.Word_Search->setText(texto);
            f.B_Pesquisa->click();
            achados = codigos(f.Query);
            f.B_Cancela->click();
        });
        form.Open(kMateriais, 1, 2, 1, pgWordSearch);
        return achados;
    }

    // The global lookup's word search over a caller's statement that compares with :WordSearch.
    QString pesquisaGlobal(PosicaoLike posicao, const QString& texto)
    {
        TF_PesquisaGlobal form;
        form.Query.setSqlText(kMateriais + " WHERE upper(nome) LIKE :WordSearch");
        form.ResultField = 1;
        form.WordSearch = true;
        QString achados;
        dialogs.expectForm<TF_PesquisaGlobal>([&](TF_PesquisaGlobal& f) {
            QRadioButton* modos[] = {f.RadioButton1, f.RadioButton2, f.RadioButton3};
            modos[static_cast<int>(posicao)]->setChecked(true);
            f.Word_Search->setText(texto);
            f.B_Pesquisa->click();
            achados = codigos(f.Query);
            f.B_Cancela->click();
        });
        form.Open();
        return achados;
    }

    // The filter of the newer list forms: one criterion row on the description.
    QString filtro5(PosicaoLike posicao, const QString& texto)
    {
        static const char* const operadores[] = {"CONTENDO", "INICIADO", "FINALIZADO"};
        db::Query lista;
        lista.setSql({"SELECT * FROM (", kMateriais, ") X", "/* Clausula WHERE */", "/* Clausula ORDER BY */"});
        lista.open();
        TF_FiltroGlobal2 filtro;
        dialogs.expectForm<TF_FiltroGlobal2>([&](TF_FiltroGlobal2& f) {
            f.B_InsereCriterio->click();
            f.Q_Criterio.fieldByName("campo").setValue("Descrição");
            f.Q_Criterio.fieldByName("operador").setValue(operadores[static_cast<int>(posicao)]);
            f.Q_Criterio.fieldByName("valor1").setValue(texto);
            f.B_OK->click();
        });
        filtro.Filtro(lista);
        EXPECT_TRUE(filtro.OK);
        return codigos(lista);
    }

    // The filter of the older list forms: its LIKE buttons ask for the value.
    QString filtro2(PosicaoLike posicao, const QString& texto)
    {
        static const char* const titulos[] = {"Contendo", "Iniciado por", "Finalizado por"};
        db::Query lista;
        lista.setSqlText(kMateriais);
        lista.open();
        QString criterio, ordenacao;
        dialogs.expectForm<TF_FiltroGlobal>([&](TF_FiltroGlobal& f) {
            f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems("Descrição", Qt::MatchExactly).value(0));
            QToolButton* botoes[] = {f.SpeedButton11, f.SpeedButton7, f.SpeedButton10};
            botoes[static_cast<int>(posicao)]->click();
            f.B_OK->click();
        });
        dialogs.expectInput(titulos[static_cast<int>(posicao)], texto);
        FiltraConsulta(nullptr, lista, {kMateriais, criterio, ordenacao}, {}, false);
        return codigos(lista);
    }

    Pesquisa pesquisa()
    {
        const std::string nome = GetParam();
        if (nome == "PesquisaLivre")
            return [this](PosicaoLike p, const QString& t) { return pesquisaLivre(p, t); };
        if (nome == "PesquisaGlobal")
            return [this](PosicaoLike p, const QString& t) { return pesquisaGlobal(p, t); };
        if (nome == "FiltroGlobal2")
            return [this](PosicaoLike p, const QString& t) { return filtro5(p, t); };
        return [this](PosicaoLike p, const QString& t) { return filtro2(p, t); };
    }

    testsupport::ScriptedDialogs dialogs;
};

TEST_P(LikeLiteral, PercentUnderscoreAndBackslashTypedAreSearchedAsTyped)
{
    const Pesquisa busca = pesquisa();
    for (const CasoLike& c : kCasos) {
        SCOPED_TRACE(::testing::PrintToString(c));
        EXPECT_EQ(busca(c.posicao, QString::fromUtf8(c.texto)), QString(c.codigos));
    }
}

INSTANTIATE_TEST_SUITE_P(Pesquisas, LikeLiteral,
                         ::testing::Values("PesquisaLivre", "PesquisaGlobal", "FiltroGlobal2", "FiltroGlobal"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
