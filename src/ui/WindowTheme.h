#pragma once
// The look of the three themes: a palette for the window and its controls and
// a style for the menus.

#include "app/Workbench.h"

class QApplication;
class QWidget;

namespace vlq::ui {

// Applies the window colour scheme and the menu style of `theme` to the whole
// application. Theme::None leaves the look as it is.
void ApplyWindowTheme(Theme theme);

}  // namespace vlq::ui
