#include "ui/ToolbarStrip.h"

#include <initializer_list>

#include <QApplication>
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
  intervalBox_ = new QLineEdit(parent);
  intervalBox_->setMaxLength(8);
  connect(intervalBox_, &QLineEdit::textEdited, this, &ToolbarStrip::intervalEdited);
  shortLine_ = MakeLine(parent, false);
  underline_ = MakeLine(parent, true);
}

void ToolbarStrip::place(const Rect& toolbar) {
  for (int b = kNewButton; b <= kUndoButton; ++b)
    buttons_[b]->setGeometry(toolbar.left + (b - 1) * 25, toolbar.top, 24, 22);
}

void ToolbarStrip::show(const Workbench& b) {
  const ToolbarRow row = ComputeToolbarRow(b.isEnglish());
  caption_->setGeometry(ToQRect(row.caption));
  SetFittedText(caption_, ToQt(b.tr(TextId::AutosaveCaption)));
  intervalBox_->setGeometry(ToQRect(row.intervalBox));
  shortLine_->setGeometry(ToQRect(row.shortLine));
  underline_->setGeometry(ToQRect(row.underline));
  const bool shown = b.menus.showToolbar;
  for (QWidget* w : std::initializer_list<QWidget*>{caption_, intervalBox_, shortLine_, underline_})
    w->setVisible(shown);
  const TextId tips[] = {TextId::TipNew, TextId::TipOpen, TextId::TipSave, TextId::TipRedo, TextId::TipUndo};
  for (int i = kNewButton; i <= kUndoButton; ++i) {
    buttons_[i]->setVisible(shown);
    buttons_[i]->setToolTip(ToQt(b.tr(tips[i - 1])));
    buttons_[i]->setAccessibleName(ToQt(b.tr(tips[i - 1])));
    buttons_[i]->setEnabled(b.toolbarEnabled[i]);
  }
  if (intervalBox_->text() != ToQt(b.autosaveText())) intervalBox_->setText(ToQt(b.autosaveText()));
}

void ToolbarStrip::showLanguage(const Workbench& b) { caption_->setFont(QFont(ToQt(b.tr(TextId::UiFace)))); }

}  // namespace vlq::ui
