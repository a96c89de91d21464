#pragma once
// The three colour themes and the View toggles of the main window.

#include "sheet/Colour.h"

namespace vlq {

class Workbench;

enum class Theme { None = 0, Blue = 1, Green = 2, Grey = 3 };

// Line colour of the highlight lines and of the current cell's frame and text.
Rgb themeColour(Theme theme);
// Background of a caption label while its caption is being edited.
Rgb themeTint(Theme theme);

// How far apart two colours read, as the WCAG 2 contrast ratio: 1 for the
// same colour, 21 for black on white. Text wants at least 4.5.
double contrastRatio(Rgb a, Rgb b);

// Theme menu commands: checks the item, applies the look, stores the choice.
void ApplyTheme(Workbench& bench, Theme theme);
// Start-up: the stored theme ("1" blue, "2" green, "3" or empty grey); any other
// value applies nothing and checks no item.
void ApplyStoredTheme(Workbench& bench);

// View > Display toolbar. Showing or hiding the row always leaves autosave off.
void ToggleToolbar(Workbench& bench);
// View > Display chart.
void ToggleShowChart(Workbench& bench);

}  // namespace vlq
