#pragma once
// The faces the program asks for by name, "Arial" for English and "宋体" for
// Chinese, are not on a Debian desktop. "Arial" stands for Liberation Sans;
// "宋体" and the default face of menus and boxes resolve through fontconfig.
// Behind each comes "Velquor UI CJK", the glyphs of the program's own texts
// cut from the CJK face at build time, so that drawing the window's texts,
// full-width forms included, opens none of the large CJK files; what the user
// types still falls back to them.

#include <QFont>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace vlq::ui {

// Loads fontconfig's configuration and font list on a thread of its own, so
// that the work overlaps the application's connection to the display
// (beginStart() calls it); installFaceStandIns() waits for it.
void startLoadingFontConfig();

// Makes the named faces resolve to their stand-ins; the main window calls it
// before it builds any control. Repeated calls change nothing.
void installFaceStandIns();

// `font` with the text glyphs behind its face, for a widget whose font does
// not follow the application's (a style sheet resolves its own).
QFont withTextGlyphs(QFont font);

// The families a font of `face` (as the texts and the sheet name it) is drawn
// with: "Arial" and "宋体" give their stand-in with the text glyphs behind it.
// Asking for the stand-ins by their own names spares Qt a fontconfig search
// for the missing name's fallbacks in each script.
QStringList faceFamilies(const QString& face);
void setFace(QFont& font, const QString& face);

// A font of `face` at the application's default size.
QFont uiFont(const QString& face);

// `text` cut at the end with "…" to fit `width` in `font`, at a word boundary
// where one lies in the second half of what is kept; `text` when it fits.
QString elideName(const QString& text, const QFont& font, qreal width, QPaintDevice* device = nullptr);

// A caption wrapped into `area` (its width is the line length): a name keeps
// its font, so that it matches the other names, and ends with "…" where the
// room runs out; a caption of the program's own is made smaller, no word
// broken, until it fits whole.
// The "\n"-separated paragraphs of `text`, broken at word boundaries only,
// fit `area` in no more than `maxLines` lines.
bool linesFit(const QString& text, const QFont& font, QPaintDevice* device, const QRectF& area, int maxLines = 1000);

struct FittedCaption {
  QString text;  // lines that do not fit joined by line separators
  QFont font;
  bool elided = false;
};
FittedCaption fitCaption(const QString& caption, const QFont& font, const QSizeF& area, bool name,
                         QPaintDevice* device = nullptr);

}  // namespace vlq::ui
