#include "ui/StatusPanes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>
#include <algorithm>

#include "app/MainLayout.h"
#include "ui/Fonts.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

// The panes are placed by hand rather than added to the bar's own layout:
// that layout puts margins and spacing between them, which pushed pane 2 over
// the clock. Each pane has a fixed size, so a new text repaints that pane
// only and never asks the bar to lay itself out again.
StatusPanes::StatusPanes(QStatusBar& bar) : QObject(&bar), bar_(bar) {
  QFont font = uiFont(QStringLiteral("Arial"));
  font.setPixelSize(kTextPixelSize);
  for (int pane = 0; pane < 4; ++pane) {
    auto* label = new QLabel(&bar);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setIndent(3);
    label->setFont(font);
    panes_[pane] = label;
  }
  bar.setSizeGripEnabled(false);
  bar.setMinimumHeight(QFontMetrics(font).height() + 6);
  bar.installEventFilter(this);
}

void StatusPanes::place(int width) {
  const std::array<Rect, 4> rects = statusPaneRects(width, std::max(bar_.height(), bar_.minimumHeight()));
  for (int pane = 0; pane < 4; ++pane) {
    panes_[pane]->move(rects[pane].left, rects[pane].top);
    panes_[pane]->setFixedSize(rects[pane].width, rects[pane].height);
  }
}

bool StatusPanes::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &bar_ && event->type() == QEvent::Resize) place(bar_.width());
  return QObject::eventFilter(watched, event);
}

void StatusPanes::setText(int pane, const std::string& text) {
  const QString shown = toQt(text);
  if (panes_[pane]->text() == shown) return;
  panes_[pane]->setText(shown);
  panes_[pane]->setAccessibleName(shown);
}

}  // namespace vlq::ui
