#include "ui/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>
#include <thread>

namespace vlq::ui {

namespace {

const QString kTextGlyphs = QStringLiteral("Velquor UI CJK");
// The face the text glyphs were cut from, for the Chinese the user types:
// the same simplified forms as the texts, not those of another face that
// fontconfig might offer first.
const QString kTypedGlyphs = QStringLiteral("Noto Sans CJK SC");
const QString kArial = QStringLiteral("Arial");
const QString kSong = QStringLiteral("宋体");

// `face`, then the text glyphs, then the face they were cut from.
QStringList withGlyphsBehind(const QString& face) { return {face, kTextGlyphs, kTypedGlyphs}; }

std::jthread& fontConfigLoader() {
  static std::jthread loader;  // joined at exit if no window waited for it
  return loader;
}

}  // namespace

void startLoadingFontConfig() {
  if (!fontConfigLoader().joinable()) fontConfigLoader() = std::jthread([] { FcInit(); });
}

void installFaceStandIns() {
  static const bool installed = [] {
    // Qt's first font would load the configuration again if the loader were
    // still at it (fontconfig keeps the first one finished).
    if (fontConfigLoader().joinable()) fontConfigLoader().join();
    // Read in place: the compiled-in data lives as long as the program, and
    // fontconfig and FreeType touch only the tables they need.
    for (const char* style : {"Regular", "Bold"}) {
      const QResource font(QStringLiteral(":/fonts/VelquorUiCjk-%1.otf").arg(QLatin1String(style)));
      QFontDatabase::addApplicationFontFromData(
          QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()), static_cast<qsizetype>(font.size())));
    }
    // Liberation Sans has Arial's metrics (fonts-liberation2).
    QFont::insertSubstitutions(kArial, withGlyphsBehind(QStringLiteral("Liberation Sans")));
    QGuiApplication::setFont(withTextGlyphs(QGuiApplication::font()));
    return true;
  }();
  (void)installed;
}

QFont withTextGlyphs(QFont font) {
  const QStringList families = font.families();
  if (families.size() > 1 && families.last() == kTypedGlyphs) return font;
  // The face the name resolves to, not the name: an alias such as "Sans
  // Serif" is not a family of its own.
  font.setFamilies(withGlyphsBehind(QFontInfo(font).family()));
  return font;
}

QStringList faceFamilies(const QString& face) {
  installFaceStandIns();
  if (face == kArial) return QFont::substitutes(kArial);
  if (face == kSong) {
    // Only a Chinese window asks: "宋体" keeps the face fontconfig gives it,
    // with its line height; only glyphs that face lacks come from the text
    // glyphs. The substitution serves a font made with the name itself.
    static const QStringList song = [] {
      const QStringList families = withGlyphsBehind(QFontInfo(QFont(kSong)).family());
      QFont::insertSubstitutions(kSong, families);
      return families;
    }();
    return song;
  }
  return {face};
}

void setFace(QFont& font, const QString& face) { font.setFamilies(faceFamilies(face)); }

QFont uiFont(const QString& face) {
  QFont font;
  setFace(font, face);
  return font;
}

}  // namespace vlq::ui
