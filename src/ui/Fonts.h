#pragma once
// The faces the program asks for by name, "Arial" for English and "宋体" for
// Chinese, are not on a Debian desktop. "Arial" stands for Liberation Sans
// and a small compiled-in font of full-width forms; without them an English
// text would fall back to the large CJK face. "宋体" resolves through
// fontconfig to the default Latin face with the CJK face for Chinese glyphs.

#include <QFont>
#include <QString>

namespace vlq::ui {

// Makes the named faces resolve to their stand-ins; the main window calls it
// before it builds any control. Repeated calls change nothing.
void installFaceStandIns();

// A font of `face` (as the texts name it) at the application's default size.
QFont uiFont(const QString& face);

}  // namespace vlq::ui
