#include "ui/Fonts.h"

namespace vlq::ui {

void installFaceStandIns() {
  // Liberation Sans has Arial's metrics (fonts-liberation2); the CJK face
  // carries Latin glyphs too, so Chinese texts come from one family.
  static const bool installed = [] {
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("Noto Sans CJK SC"));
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
