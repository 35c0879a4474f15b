/*
 * Prepares a fresh item table, a query with its update SQL and a shown, active window for the
 * widget tests. SetUp leaves the query closed, so that a test can build its widgets and then call
 * openItems(). The exception handler is exchanged for one that fills errors_, and TearDown puts
 * the previous one back.
 */
#include "widget_test.h"

#include "platform/errors.h"

#include <QApplication>

namespace widgettest {

void WidgetTest::SetUp()
{
    DatabaseTest::SetUp();
    exec("drop table if exists item; "
         "create table item (id numeric primary key, nome varchar(10), preco numeric(15,4), frete char(1), "
         "                   ativo char(1), redespacho numeric(1), entrega date, obs text, fornecedor numeric)");
    exec("insert into item values "
         "(1, 'Arroz', 1234.5, 'C', 'S', 1, '2026-03-15', 'primeira', 100), "
         "(2, 'Feijão', 7.25, 'F', 'N', 0, null, null, 200), "
         "(3, 'Açúcar', null, null, null, null, null, null, null)");
    const QString columns = "nome = :nome, preco = :preco, frete = :frete, ativo = :ativo, redespacho = :redespacho, "
                            "entrega = :entrega, obs = :obs, fornecedor = :fornecedor";
    // The old id finds the record, so an edit may change the id itself.
    updates_.modifySql = {"update item set id = :id, " + columns, " where id = :old_id"};
    updates_.insertSql = {"insert into item (id, nome, preco, frete, ativo, redespacho, entrega, obs, fornecedor)",
                          "values (:id, :nome, :preco, :frete, :ativo, :redespacho, :entrega, :obs, :fornecedor)"};
    updates_.deleteSql = {"delete from item where id = :old_id"};
    items_.setUpdateObject(&updates_);
    items_.setSqlText("select * from item order by id");

    previousHandler_ = platform::setExceptionHandler([this](QObject*, const std::exception& error) {
        const auto* own = dynamic_cast<const platform::Error*>(&error);
        errors_ << (own ? own->message() : QString::fromUtf8(error.what()));
    });
    window_.resize(900, 600);
    window_.show();
    QApplication::setActiveWindow(&window_);
}

void WidgetTest::TearDown()
{
    // The handler captures this and must not outlive the fixture.
    platform::setExceptionHandler(previousHandler_);
    DatabaseTest::TearDown();
}

void WidgetTest::focus(QWidget* widget)
{
    widget->setFocus(Qt::TabFocusReason);
    // In a helper, ASSERT_EQ ends this function only; the calling test goes on with the failure
    // recorded.
    ASSERT_EQ(QApplication::focusWidget(), widget);
}

QVariant WidgetTest::stored(const QString& column, int id)
{
    // Reads the table itself, so an edit not yet posted does not show.
    return scalar(QStringLiteral("select %1 from item where id = %2").arg(column).arg(id));
}

void WidgetTest::openItems() { items_.open(); }

}  // namespace widgettest
