#pragma once

#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/gui/action_guard.h"
#include "test_database.h"

#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace widgettest {

// Widgets on a shown, active window (the keyboard focus needs one) over a query of a small item
// table that writes each post at once through its update object. Errors the widgets hand to the
// user are collected instead of shown.
class WidgetTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class Widget>
    Widget* add()
    {
        auto* widget = new Widget(&window_);
        widget->show();
        return widget;
    }
    // Gives a widget the keyboard focus, as a click or Tab would.
    void focus(QWidget* widget);
    // What the database holds in a column of an item.
    QVariant stored(const QString& column, int id);
    // Opens the query on the items, ordered by id.
    void openItems();

    db::UpdateSql updates_;
    db::Query items_;
    QWidget window_;
    QStringList errors_;

private:
    platform::ExceptionHandler previousHandler_;
};

}  // namespace widgettest
