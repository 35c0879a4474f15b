#pragma once

#include <QIcon>
#include <QStyle>

namespace platform {

// The application style's standard icon, read from its image files once per run: a screen that
// builds many columns, each with the same buttons, would otherwise decode the same images for
// every column on every opening.
QIcon standardIcon(QStyle::StandardPixmap figura);

}  // namespace platform
