// Listings built from a grid: which columns, how aligned, and the company logo.
#include "../report/report_test_support.h"
#include "framework/listagem.h"
#include "framework/listagem5.h"
#include "listing_fixture.h"
#include "platform/report/data_text.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/widgets/db_grid.h"

#include <QBuffer>
#include <QHeaderView>
#include <QTableView>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace listingtest;

enum class Variante { Listagem, Listagem5, Listagem5_2, Listagem5_3 };

const char* nome(Variante v)
{
    // Indexed by the enum value, so the order must match Variante. The strings end up in test
    // names, where gtest accepts just letters, digits and underscores.
    static const char* const nomes[] = {"Listagem", "Listagem5", "Listagem5_2", "Listagem5_3"};
    return nomes[static_cast<int>(v)];
}

// The listing a variant builds from the grid.
std::unique_ptr<TF_Relatorio_Default> listagemDe(Variante variante, const ui::DbGrid& grid)
{
    // The variant decides both class and method: Listagem has a class of its own, the other three
    // are methods of TF_Listagem5, with Listagem5_3 falling to the last else.
    if (variante == Variante::Listagem) {
        auto listagem = std::make_unique<TF_Listagem>();
        listagem->CriaRelatorio(grid);
        return listagem;
    }
    auto listagem = std::make_unique<TF_Listagem5>();
    if (variante == Variante::Listagem5)
        listagem->CriaRelatorio(grid);
    else if (variante == Variante::Listagem5_2)
        listagem->CriaRelatorio_2(grid);
    else
        listagem->CriaRelatorio_3(grid);
    return listagem;
}

QStringList captions(report::Report& listagem)
{
    QStringList out;
    // Captions come out in the order of the band's elements. The cast to a reference throws
    // std::bad_cast if one is no label, so a test fails instead of skipping it.
    for (const auto& element : listagem.columnHeader().elements())
        out << dynamic_cast<const report::Label&>(*element).caption();
    return out;
}

class GridListing : public ListingTest {
protected:
    void SetUp() override
    {
        ListingTest::SetUp();
        criaItens(3);
        itens = abreItens();
        grid.setQuery(itens.get());
    }

    // Declared before grid, so the grid, which was given this query, is destroyed first.
    std::unique_ptr<db::Query> itens;
    ui::DbGrid grid;
};

struct HiddenCase {
    Variante variante;
    bool printsHidden;
};

class HiddenColumn : public GridListing, public ::testing::WithParamInterface<HiddenCase> {};

TEST_P(HiddenColumn, IsPrintedOnlyByTheVariantsThatTakeEveryColumn)
{
    grid.addColumn(coluna("Código", "codigo", 60));
    // The false hides this column in the grid. It sits between two visible ones, so the caption
    // list also shows that a printed hidden column keeps its place.
    grid.addColumn(coluna("Saldo", "saldo", 80, false));
    grid.addColumn(coluna("Descrição", "descricao", 200));
    const auto listagem = listagemDe(GetParam().variante, grid);

    const QStringList texts = reporttest::allTexts(listagem->render());

    const QStringList expected = GetParam().printsHidden ? QStringList{"Código", "Saldo", "Descrição"}
                                                         : QStringList{"Código", "Descrição"};
    EXPECT_EQ(captions(*listagem), expected);
    EXPECT_EQ(texts.contains("20"), GetParam().printsHidden) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("Item 2"));
}

INSTANTIATE_TEST_SUITE_P(Variants, HiddenColumn,
                         ::testing::Values(HiddenCase{Variante::Listagem, false}, HiddenCase{Variante::Listagem5, true},
                                           HiddenCase{Variante::Listagem5_2, true}, HiddenCase{Variante::Listagem5_3, false}),
                         [](const auto& info) { return nome(info.param.variante); });

struct AlignmentCase {
    Variante variante;
    const char* field;
    Qt::Alignment column;  // the grid column's own (none: the grid's default for the field)
    Qt::Alignment title;   // how the grid's titles are aligned
    Qt::Alignment caption;
    Qt::Alignment value;
};

class ColumnAlignment : public GridListing, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(ColumnAlignment, FollowsTheVariantsRule)
{
    const AlignmentCase& c = GetParam();
    ui::GridColumn column = coluna("Coluna", c.field, 120);
    column.alignment = c.column;
    grid.addColumn(column);
    grid.view()->horizontalHeader()->setDefaultAlignment(c.title);
    const auto listagem = listagemDe(c.variante, grid);

    // One column must give one caption and one value; the assertions stop the test before front()
    // is called on an empty band.
    ASSERT_EQ(listagem->columnHeader().elements().size(), 1u);
    ASSERT_EQ(listagem->detail().elements().size(), 1u);
    const auto& caption = dynamic_cast<const report::Label&>(*listagem->columnHeader().elements().front());
    const auto& value = dynamic_cast<const report::DataText&>(*listagem->detail().elements().front());
    // The mask drops vertical flags such as AlignVCenter, which may accompany the horizontal one.
    EXPECT_EQ(caption.alignment() & Qt::AlignHorizontal_Mask, c.caption);
    EXPECT_EQ(value.alignment() & Qt::AlignHorizontal_Mask, c.value);
}

// No flags set, which leaves the choice to the grid's default for the field, as with saldo, whose
// cells are then right-aligned.
constexpr Qt::Alignment kNone{};

// Caption and value come last in a row. In the third one, the column's own AlignRight overrides
// the left default that descricao has in the second. Listagem5_2 puts descricao, entrega and
// registro right and ativo left, where Listagem5 keeps descricao and registro left. Variant and
// field can repeat, so the index makes the test names unique: Listagem_descricao_1 and
// Listagem_descricao_2.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnAlignment,
    ::testing::Values(
        // The older listing copies the grid: titles as the header shows them, values as the cells.
        AlignmentCase{Variante::Listagem, "saldo", kNone, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignRight},
        AlignmentCase{Variante::Listagem, "descricao", kNone, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft},
        AlignmentCase{Variante::Listagem, "descricao", Qt::AlignRight, Qt::AlignRight, Qt::AlignRight, Qt::AlignRight},
        // The newer one goes by the field's type, whatever the grid shows.
        AlignmentCase{Variante::Listagem5, "saldo", kNone, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
        AlignmentCase{Variante::Listagem5, "descricao", Qt::AlignRight, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft},
        AlignmentCase{Variante::Listagem5, "registro", kNone, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft},
        AlignmentCase{Variante::Listagem5_2, "descricao", kNone, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
        AlignmentCase{Variante::Listagem5_2, "entrega", kNone, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
        AlignmentCase{Variante::Listagem5_2, "registro", kNone, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
        AlignmentCase{Variante::Listagem5_2, "ativo", kNone, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft},
        AlignmentCase{Variante::Listagem5_3, "saldo", kNone, Qt::AlignLeft, Qt::AlignRight, Qt::AlignRight},
        AlignmentCase{Variante::Listagem5_3, "ativo", Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft, Qt::AlignLeft}),
    [](const auto& info) { return std::string(nome(info.param.variante)) + "_" + info.param.field + "_" + std::to_string(info.index); });

TEST_F(GridListing, ColumnWithoutAFieldOfTheQueryPrintsItsCaptionOnly)
{
    grid.addColumn(coluna("Código", "codigo", 60));
    // A column tied to no field of the query. Its caption is printed, and the code 3 proves that
    // the rows of the other column still come out.
    grid.addColumn(coluna("...", "", 22));
    TF_Listagem5 listagem;
    listagem.CriaRelatorio(grid);

    const QStringList texts = reporttest::allTexts(listagem.render());

    EXPECT_TRUE(texts.contains("...")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.contains("3"));
}

TEST(GridListingWithoutQuery, IsAnEmptyListing)
{
    ui::DbGrid grid;
    grid.addColumn(coluna("Código", "codigo", 60));
    TF_Listagem listagem;
    // With no query there is nothing to take fields from, so even the column above yields neither
    // caption nor value, yet rendering still gives one page.
    listagem.CriaRelatorio(grid);

    EXPECT_TRUE(listagem.columnHeader().elements().empty());
    EXPECT_TRUE(listagem.detail().elements().empty());
    EXPECT_EQ(listagem.render().pageCount(), 1);
}

class CompanyLogo : public ListingTest {
protected:
    // A company with a red logo, current in the session.
    void SetUp() override
    {
        ListingTest::SetUp();
        QImage logo(40, 20, QImage::Format_RGB32);
        logo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        logo.save(&buffer, "PNG");
        db::Query insert;
        insert.setSqlText("insert into kolmo_fis.empresa (codigo_empresa, razao_social, logotipo) values (9101, 'LOGO LTDA', :logo)");
        insert.paramByName("logo").setAsBlob(png);
        insert.execSql();
        exec("call kolmo.pkg_kolmo__set_empresa(9101)");
    }

    // Reads of the company table in this test's transaction.
    double leiturasDaEmpresa()
    {
        // PostgreSQL counts the scans of the current transaction here, sequential and by index
        // apart, so the sum holds whichever way a read is planned. idx_scan is null for a table
        // without indexes, hence the coalesce. The totals include earlier reads, so the tests
        // compare differences.
        return scalar("select seq_scan + coalesce(idx_scan, 0) from pg_stat_xact_user_tables"
                      " where relid = CAST('kolmo_fis.empresa' AS regclass)")
            .toDouble();
    }

    static int paginasComFigura(const report::Document& document)
    {
        int pages = 0;
        // A page with several figures counts once, so the result can be set against pageCount().
        for (int p = 0; p < document.pageCount(); ++p)
            pages += std::ranges::any_of(document.page(p).items,
                                         [](const report::PageItem& item) { return std::holds_alternative<report::ImageItem>(item); });
        return pages;
    }
};

TEST_F(CompanyLogo, IsReadOncePerReportWhateverTheNumberOfPages)
{
    // Enough rows for at least three pages, as asserted below; on a single page, one read per page
    // and one per report would look the same.
    criaItens(200);
    const auto itens = abreItens();
    ui::DbGrid grid;
    grid.setQuery(itens.get());
    grid.addColumn(coluna("Descrição", "descricao", 200));
    // Taken after the fixture has done its own work on the table, so the difference belongs to the
    // reports.
    const double antes = leiturasDaEmpresa();

    TF_Listagem listagem;
    listagem.CriaRelatorio(grid);
    const report::Document document = listagem.render();
    ASSERT_GE(document.pageCount(), 3);
    EXPECT_EQ(paginasComFigura(document), document.pageCount()) << "the logo heads every page";
    EXPECT_EQ(leiturasDaEmpresa() - antes, 1);

    listagem.render();
    EXPECT_EQ(leiturasDaEmpresa() - antes, 1) << "rendering the same report again reads nothing";

    // A second report object starts without the logo the first one holds, so the count goes from 1
    // to 2: the image is kept per report and not shared.
    TF_Listagem5 outra;
    outra.CriaRelatorio(grid);
    EXPECT_EQ(paginasComFigura(outra.render()), document.pageCount());
    EXPECT_EQ(leiturasDaEmpresa() - antes, 2) << "a new report reads it once more";
}

TEST_F(CompanyLogo, HiddenLogoIsNotRead)
{
    const double antes = leiturasDaEmpresa();
    TF_Relatorio_Default5 relatorio;
    // Hidden before rendering, so the report has no need of the image: no page shows it and the
    // counters do not move.
    relatorio.QRImage1->setVisible(false);

    EXPECT_EQ(paginasComFigura(relatorio.render()), 0);
    EXPECT_EQ(leiturasDaEmpresa(), antes);
}

}  // namespace
