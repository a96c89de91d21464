#pragma once
// The look of the three themes: a palette for the window and its controls and
// a style for the menus.

#include "app/Workbench.h"

class QMenuBar;

namespace vlq::ui {

// The application's style: Fusion, with the standard pictures that the main
// window shows from the start drawn in code. Qt's own come as PNG files whose
// reading probes (and loads) every image plugin. Installed once.
void installProgramStyle();

// Applies the window colour scheme of `theme` to the whole application and its
// menu style to `menuBar` and the menus it holds. Theme::None leaves the
// colours as they are.
void applyWindowTheme(Theme theme, QMenuBar* menuBar);

// Captions whose glyphs come from a taller fallback face (Chinese ones) would
// make the menu bar taller and move the whole window at a language switch.
// Their items get that much less padding, so the bar keeps the height of a
// line of its own face. Run after the captions or the theme change.
void keepMenuBarHeight(QMenuBar& menuBar, Theme theme);

}  // namespace vlq::ui
