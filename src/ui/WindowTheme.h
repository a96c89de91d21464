#pragma once
// The look of the three themes: a palette for the window and its controls and
// a style for the menus.

#include "app/Workbench.h"

class QWidget;

namespace vlq::ui {

// Applies the window colour scheme of `theme` to the whole application and its
// menu style to `menuBar` and the menus it holds. Theme::None leaves the look as it is.
void applyWindowTheme(Theme theme, QWidget* menuBar);

}  // namespace vlq::ui
