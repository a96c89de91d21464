#include "ui/ToolbarStrip.h"

#include <initializer_list>

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

#include "app/MainLayout.h"
#include "ui/Controls.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

ToolbarStrip::ToolbarStrip(QWidget* parent) : QObject(parent) {
  const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon, QStyle::SP_DialogOpenButton,
                                          QStyle::SP_DialogSaveButton, QStyle::SP_ArrowForward,
                                          QStyle::SP_ArrowBack};
  for (int b = kNewButton; b <= kUndoButton; ++b) {
    auto* button = new QToolButton(parent);
    button->setIcon(parent->style()->standardIcon(icons[b - 1]));
    button->setAutoRaise(true);
    button->setIconSize(QSize(18, 18));
    connect(button, &QToolButton::clicked, this, [this, b] { emit clicked(b); });
    buttons_[b] = button;
  }
  caption_ = new QLabel(parent);
  caption_->setMouseTracking(true);
  caption_->installEventFilter(this);
  intervalBox_ = new QLineEdit(parent);
  intervalBox_->setMaxLength(8);
  intervalBox_->setMouseTracking(true);
  intervalBox_->installEventFilter(this);
  connect(intervalBox_, &QLineEdit::textEdited, this, &ToolbarStrip::intervalEdited);
  shortLine_ = makeLine(parent, false);
  underline_ = makeLine(parent, true);
}

void ToolbarStrip::place(const Rect& toolbar) {
  for (int b = kNewButton; b <= kUndoButton; ++b)
    buttons_[b]->setGeometry(toolbar.left + (b - 1) * 25, toolbar.top, 24, 22);
}

void ToolbarStrip::show(const Workbench& b) {
  const ToolbarRow row = computeToolbarRow(b.isEnglish());
  caption_->setGeometry(toQRect(row.caption));
  setFittedText(caption_, toQt(b.tr(TextId::AutosaveCaption)));
  intervalBox_->setGeometry(toQRect(row.intervalBox));
  shortLine_->setGeometry(toQRect(row.shortLine));
  underline_->setGeometry(toQRect(row.underline));
  const bool shown = b.menus.showToolbar;
  for (QWidget* w : std::initializer_list<QWidget*>{caption_, intervalBox_, shortLine_, underline_})
    w->setVisible(shown);
  const TextId tips[] = {TextId::TipNew, TextId::TipOpen, TextId::TipSave, TextId::TipRedo, TextId::TipUndo};
  for (int i = kNewButton; i <= kUndoButton; ++i) {
    buttons_[i]->setVisible(shown);
    buttons_[i]->setToolTip(toQt(b.tr(tips[i - 1])));
    buttons_[i]->setAccessibleName(toQt(b.tr(tips[i - 1])));
    buttons_[i]->setEnabled(b.toolbarEnabled[i]);
  }
  if (intervalBox_->text() != toQt(b.autosaveText())) intervalBox_->setText(toQt(b.autosaveText()));
}

bool ToolbarStrip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseMove) {
    if (watched == intervalBox_) emit autosaveHovered(0);
    if (watched == caption_) emit autosaveHovered(1);
  } else if (event->type() == QEvent::FocusIn && watched == intervalBox_) {
    // Focus that comes back after a message box or from another window is
    // not the user's: the text the box was judged on stays.
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit intervalFocused();
  }
  return QObject::eventFilter(watched, event);
}

void ToolbarStrip::showLanguage(const Workbench& b) { caption_->setFont(QFont(toQt(b.tr(TextId::UiFace)))); }

}  // namespace vlq::ui
