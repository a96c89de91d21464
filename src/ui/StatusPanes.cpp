#include "ui/StatusPanes.h"

#include <QLabel>
#include <QStatusBar>

#include "ui/Controls.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

StatusPanes::StatusPanes(QStatusBar& bar) : QObject(&bar) {
  for (int pane = 0; pane < 4; ++pane) {
    panes_[pane] = new QLabel(&bar);
    panes_[pane]->setFrameShape(QFrame::StyledPanel);
    panes_[pane]->setFrameShadow(QFrame::Sunken);
    bar.addWidget(panes_[pane]);
  }
  bar.setSizeGripEnabled(false);
}

void StatusPanes::setWidths(const int (&widths)[4]) {
  for (int pane = 0; pane < 4; ++pane) panes_[pane]->setFixedWidth(widths[pane]);
}

void StatusPanes::setText(int pane, const std::string& text) {
  setFittedText(panes_[pane], toQt(text));
  panes_[pane]->setAccessibleName(toQt(text));
}

}  // namespace vlq::ui
