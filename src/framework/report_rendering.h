#pragma once

#include "platform/report/document.h"

namespace report { class Report; }

// Renders the report and puts its query back on the row it was on: rendering walks the rows to
// the end, and the grids on that query should not lose the user's place.
report::Document renderizaMantendoLinha(report::Report& relatorio);
