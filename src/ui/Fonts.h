#pragma once
// The faces the program asks for by name, "Arial" for English and "宋体" for
// Chinese, are not on a Debian desktop. Each stands for a font that is; the
// pairs live here once. Without them an English text would fall back to the
// large CJK face, and a Chinese one would mix two families.

#include <QFont>
#include <QString>

namespace vlq::ui {

// Makes the named faces resolve to their stand-ins; the main window calls it
// before it builds any control. Repeated calls change nothing.
void installFaceStandIns();

// A font of `face` (as the texts name it) at the application's default size.
QFont uiFont(const QString& face);

}  // namespace vlq::ui
