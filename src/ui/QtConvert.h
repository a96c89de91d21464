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
inline QColor toQColor(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u); }
inline QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

}  // namespace vlq::ui
