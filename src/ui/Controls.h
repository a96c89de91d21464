#pragma once
// Small pieces that several parts of the main window build with.

#include <QPixmap>
#include <QString>

class QFrame;
class QWidget;

namespace vlq::ui {

// A plain one-pixel grey line.
QFrame* makeLine(QWidget* parent, bool horizontal);

// An hourglass drawn once: shown while a long step runs.
QPixmap busyPixmap();

}  // namespace vlq::ui
