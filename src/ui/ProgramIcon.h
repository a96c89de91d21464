#pragma once
// The program icon, rendered from data/icons/velquor.svg by scripts/make-icons
// and compiled in.

#include <QIcon>
#include <QPixmap>

namespace vlq::ui {

// Every rendered size, for the window's title bar and task switcher.
QIcon programIcon();
// The icon rendered at `size` pixels (16, 24, 32, 48, 64, 128 or 256).
QPixmap programPicture(int size);

}  // namespace vlq::ui
