#pragma once
// The five toolbar pictures, drawn with QPainter: one consistent set with no
// image files and so no image plugins to load at start-up. Each has its own
// disabled picture, grey and faint, that no one mistakes for an enabled one.

#include <QIcon>

namespace vlq::ui {

inline constexpr int kToolbarIconSize = 18;

// The picture of toolbar button 1..5 (New, Open, Save, Redo, Undo).
QIcon toolbarIcon(int button);

// The chevron of a bar too narrow for its items (the menu bar's overflow button).
QIcon overflowIcon();

}  // namespace vlq::ui
