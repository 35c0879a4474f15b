#pragma once

#include "page_item.h"

#include <vector>

class QPainter;

namespace report {

// Paints items on a painter whose coordinates are report units.
void paintItems(QPainter& painter, const std::vector<PageItem>& items);

}  // namespace report
