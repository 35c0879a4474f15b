#pragma once

namespace platform {

// The font of every screen of the module: 8 points of a sans-serif whose widths fit the pixel
// widths the screens were drawn for (Liberation Sans, else DejaVu Sans Condensed). Set once on
// the application, where the module starts; widgets created before take it too.
void applyScreenFont();

}  // namespace platform
