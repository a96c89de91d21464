#pragma once
// Small pieces that several parts of the main window build with.

#include <QPixmap>
#include <QString>

class QFrame;
class QLabel;
class QWidget;

namespace vlq::ui {

// A plain one-pixel grey line.
QFrame* makeLine(QWidget* parent, bool horizontal);

// Fixed-width labels keep their width; the text gets the largest font size
// (13 px down to 8 px) at which it fits.
void setFittedText(QLabel* label, const QString& text);

// An hourglass drawn once: shown while a long step runs.
QPixmap busyPixmap();

}  // namespace vlq::ui
