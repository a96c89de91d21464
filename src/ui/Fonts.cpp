#include "ui/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace vlq::ui {

void installFaceStandIns() {
  // Liberation Sans has Arial's metrics (fonts-liberation2); the few
  // full-width forms of the English texts come from a small font cut from the
  // CJK face at build time. "宋体" is left to fontconfig: its Latin face with
  // the CJK face for the Chinese glyphs costs 4.5 MB less than drawing the
  // Latin text from the CJK face too.
  static const bool installed = [] {
    const int fullwidth = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/VelquorFullwidth.otf"));
    QStringList latin{QStringLiteral("Liberation Sans")};
    if (fullwidth >= 0) latin += QFontDatabase::applicationFontFamilies(fullwidth);
    QFont::insertSubstitutions(QStringLiteral("Arial"), latin);
    return true;
  }();
  (void)installed;
}

QFont uiFont(const QString& face) {
  installFaceStandIns();
  QFont font;
  font.setFamily(face);
  return font;
}

}  // namespace vlq::ui
