#pragma once
// Conversions between the logic's plain types and Qt's.

#include <QColor>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "app/MainLayout.h"
#include "sheet/Colour.h"

namespace vlq::ui {

inline QString toQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string fromQt(const QString& text) { return text.toStdString(); }
// A file path's bytes as a QString and back, exactly. The system's names are
// bytes: a byte that is not part of valid UTF-8 stands in the QString as a
// lone surrogate U+DC80..U+DCFF (which valid UTF-8 never decodes to), where
// QFile::decodeName would make it U+FFFD and lose it.
inline QString pathToQt(std::string_view path) {
  QString text;
  text.reserve(static_cast<qsizetype>(path.size()));
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(path[at]); };
  std::size_t at = 0;
  while (at < path.size()) {
    const unsigned char lead = byte(at);
    // The length of a well-formed sequence at `at` (no overlong forms, no
    // surrogates, nothing past U+10FFFF), or 0.
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length > path.size() - at) length = 0;
    for (std::size_t n = 1; n < length; ++n)
      if ((byte(at + n) & 0xC0) != 0x80) length = 0;
    if (length >= 3) {
      const unsigned char second = byte(at + 1);
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second >= 0xA0) || (lead == 0xF0 && second < 0x90) ||
          (lead == 0xF4 && second >= 0x90))
        length = 0;
    }
    if (length == 0) {
      text += QChar(static_cast<char16_t>(0xDC00 | lead));
      ++at;
    } else {
      text += QString::fromUtf8(path.data() + at, static_cast<qsizetype>(length));
      at += length;
    }
  }
  return text;
}
inline std::string pathFromQt(const QString& path) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(path.size()));
  qsizetype start = 0;  // the run of ordinary text not yet converted
  const auto flush = [&](qsizetype end) { bytes += QStringView(path).mid(start, end - start).toUtf8().toStdString(); };
  for (qsizetype at = 0; at < path.size(); ++at) {
    const char16_t unit = path[at].unicode();
    const bool pairedLow = at > 0 && QChar::isHighSurrogate(path[at - 1].unicode());
    if (unit >= 0xDC80 && unit <= 0xDCFF && !pairedLow) {
      flush(at);
      bytes += static_cast<char>(unit & 0xFF);
      start = at + 1;
    }
  }
  flush(path.size());
  return bytes;
}

inline QColor toQColor(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u); }
inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace vlq::ui
