#pragma once

#include <QDateTime>

namespace db { class Query; }

namespace report {

// What the elements of a band see while it prints.
struct RenderContext {
    db::Query* dataSource = nullptr;  // rows of the report or sub-report printing; may be null
    QDateTime printTime;              // the local clock's when rendering started
    int recordNumber = 0;             // rows of dataSource reached so far, the current one included
};

}  // namespace report
