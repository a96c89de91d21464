#pragma once
// The program icon, rendered from data/icons/velquor.svg by scripts/make-icons
// and compiled in.

#include <QIcon>
#include <QPixmap>

namespace vlq::ui {

// The sizes a title bar and a task switcher draw (16 to 64 pixels): the window
// hands them all to the window manager at start-up. Larger ones come from the
// installed icon theme.
QIcon programIcon();
// The icon rendered at `size` pixels (16, 24, 32, 48, 64, 128 or 256).
QPixmap programPicture(int size);

}  // namespace vlq::ui
