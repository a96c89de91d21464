#include "ui/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QResource>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>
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
// A caption of the program's own still shows whole down to this size.
constexpr int kSmallestCaptionPixels = 6;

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

namespace {

// The lines `text` breaks into at `lineLength`, or none when one is wider.
QStringList wrappedLines(const QString& text, const QFont& font, qreal lineLength, QTextOption::WrapMode wrap,
                         QPaintDevice* device) {
  QTextLayout layout(text, font, device);
  QTextOption option;
  option.setWrapMode(wrap);
  layout.setTextOption(option);
  layout.beginLayout();
  QStringList lines;
  bool fits = true;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(lineLength);
    fits = fits && line.naturalTextWidth() <= lineLength;
    lines << text.mid(line.textStart(), line.textLength());
  }
  layout.endLayout();
  return fits ? lines : QStringList();
}

}  // namespace

QString elideName(const QString& text, const QFont& font, qreal width, QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  if (metrics.horizontalAdvance(text) <= width) return text;
  const QString cut = metrics.elidedText(text, Qt::ElideRight, width);
  const QChar ellipsis(0x2026);
  if (!cut.endsWith(ellipsis)) return cut;
  const QString kept = cut.chopped(1);
  const qsizetype space = kept.lastIndexOf(QLatin1Char(' '));
  if (space > kept.size() / 2 && kept.size() < text.size() && !text.at(kept.size()).isSpace()) {
    return kept.left(space).trimmed() + ellipsis;
  }
  return kept.trimmed() + ellipsis;
}

FittedCaption fitCaption(const QString& caption, const QFont& font, const QSizeF& area, bool name,
                         QPaintDevice* device) {
  FittedCaption fitted{caption, font, false};
  if (caption.isEmpty() || area.width() <= 0 || area.height() <= 0) return fitted;
  if (name) {
    const QStringList lines =
        wrappedLines(caption, font, area.width(), QTextOption::WrapAtWordBoundaryOrAnywhere, device);
    const qreal spacing = QFontMetricsF(font, device).lineSpacing();
    const auto room = std::max<qsizetype>(1, static_cast<qsizetype>((area.height() + 0.5) / spacing));
    if (lines.size() <= room) return fitted;
    QStringList kept = lines.mid(0, room - 1);
    // The rest on the last line, cut: the ellipsis shows the name goes on.
    const QString rest = lines.mid(room - 1).join(QString()).trimmed();
    kept << elideName(rest + QChar(0x2026), font, area.width(), device);
    for (QString& line : kept) line = line.trimmed();
    fitted.text = kept.join(QChar::LineSeparator);
    fitted.elided = true;
    return fitted;
  }
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  for (; pixels > kSmallestCaptionPixels; --pixels) {
    fitted.font.setPixelSize(pixels);
    const QStringList lines = wrappedLines(caption, fitted.font, area.width(), QTextOption::WordWrap, device);
    if (!lines.isEmpty() && QFontMetricsF(fitted.font, device).lineSpacing() * lines.size() <= area.height()) break;
  }
  return fitted;
}

bool linesFit(const QString& text, const QFont& font, QPaintDevice* device, const QRectF& area, int maxLines) {
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  qreal height = 0;
  int lines = 0;
  bool fits = true;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font, device);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(area.width());
      height += line.height();
      fits = fits && line.naturalTextWidth() <= area.width();
      ++lines;
    }
    layout.endLayout();
  }
  return fits && lines <= maxLines && height <= area.height();
}

}  // namespace vlq::ui
