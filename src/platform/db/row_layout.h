#pragma once

#include "row_table.h"

#include <QByteArray>
#include <memory>
#include <vector>

namespace db {

// Rows made of the rows of one result: the columns come in groups, and each row of the layout
// takes, per group, one row of the result (or none). A column reads one column of its group's
// row; where its group has no row it reads its value when absent (null unless one is given). The
// quotation map lays each participant's item row beside its material row this way. table() keeps
// the values laid out, and the result can go.
//
//     RowLayout lado(result, {{"codigo", type, -1, 0, 0}, {"preco_1", type, -1, 1, 5, "0"}});
//     const int row = lado.addRow();
//     lado.setSource(row, 0, 12);  // group 0 reads row 12 of the result; group 1 none: "0"
//     RowTable rows = lado.table();
class RowLayout {
public:
    struct Column {
        QByteArray name;
        unsigned int typeOid = 0;
        int modifier = -1;
        int group = 0;
        int source = 0;                // column of the result
        const char* absent = nullptr;  // the text read where the group has no row; null when none
    };

    RowLayout(std::shared_ptr<const pg_result> values, std::vector<Column> columns);

    // Appends a row whose groups have no rows; returns its number.
    int addRow();
    void setSource(int row, int group, int sourceRow);

    RowTable table() const;

private:
    std::shared_ptr<const pg_result> values_;
    std::vector<Column> columns_;
    int groups_ = 0;
    int rows_ = 0;
    std::vector<int> sources_;  // per row, per group: row of values_, -1 for none
};

}  // namespace db
