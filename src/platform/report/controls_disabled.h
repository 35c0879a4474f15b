#pragma once

#include "platform/db/query.h"

namespace report {

// Keeps the grids and editors bound to a query still while a report walks its rows.
class ControlsDisabled {
public:
    explicit ControlsDisabled(db::Query& query) : query_(query) { query_.disableControls(); }
    ~ControlsDisabled() { query_.enableControls(); }
    ControlsDisabled(const ControlsDisabled&) = delete;
    ControlsDisabled& operator=(const ControlsDisabled&) = delete;

private:
    db::Query& query_;
};

}  // namespace report
