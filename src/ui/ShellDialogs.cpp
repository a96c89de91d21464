#include "ui/ShellDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <utility>

#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

QMessageBox::Icon toQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::Warning:
      return QMessageBox::Warning;
  }
  return QMessageBox::NoIcon;
}

// A window manager draws the title beside its frame buttons and cuts what
// does not fit ("信…" over "保存成功！"): a box is at least as wide as its
// title in a bold face, a little larger than the box's own, plus the buttons.
void keepTitleWhole(QMessageBox& box) {
  QFont font = box.font();
  font.setBold(true);
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * 1.25);
  } else {
    font.setPixelSize(font.pixelSize() * 5 / 4);
  }
  const int wanted = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + ShellDialogs::kFrameButtonsWidth;
  if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
  }
}

}  // namespace

QWidget* ShellDialogs::boxOwner() const {
  // A box that answers a secondary window (the memo's Save) stays in front of
  // it, and the window stays in front of the main window when the box is gone.
  QWidget* active = QApplication::activeWindow();
  for (QWidget* up = active ? active->parentWidget() : nullptr; up; up = up->parentWidget())
    if (up == &owner_) return active;
  return &owner_;
}

ShellDialogs::ShellDialogs(QWidget& owner, std::function<Language()> language)
    : owner_(owner), language_(std::move(language)) {}

Answer ShellDialogs::showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                 MessageButtons buttons) {
  QMessageBox box(toQtIcon(icon), toQt(title), toQt(text), QMessageBox::NoButton, boxOwner());
  switch (buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case MessageButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  const std::pair<QMessageBox::StandardButton, TextId> captions[] = {{QMessageBox::Ok, TextId::ButtonOk},
                                                                     {QMessageBox::Cancel, TextId::ButtonCancel},
                                                                     {QMessageBox::Yes, TextId::ButtonYes},
                                                                     {QMessageBox::No, TextId::ButtonNo}};
  for (const auto& [button, caption] : captions)
    if (QAbstractButton* shown = box.button(button)) shown->setText(toQt(tr(caption)));
  keepTitleWhole(box);
  ++messagesShown_;
  const PlainPointer pointer(*this);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    default:
      return Answer::Cancel;
  }
}

std::optional<std::string> ShellDialogs::askText(const std::string& prompt, const std::string& initial) {
  QInputDialog dialog(&owner_);
  dialog.setLabelText(toQt(prompt));
  dialog.setTextValue(toQt(initial));
  dialog.setOkButtonText(toQt(tr(TextId::ButtonOk)));
  dialog.setCancelButtonText(toQt(tr(TextId::ButtonCancel)));
  const PlainPointer pointer(*this);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return fromQt(dialog.textValue());
}

std::unique_ptr<QFileDialog> ShellDialogs::makeFileDialog(Shell::FileMode mode, const std::string& preset) {
  using FileMode = Shell::FileMode;
  auto dialog = std::make_unique<QFileDialog>(&owner_);
  const bool saving = mode != FileMode::Open;
  switch (mode) {
    case FileMode::SavePdf:
      dialog->setNameFilter(QStringLiteral("PDF (*.pdf)"));
      dialog->setDefaultSuffix(QStringLiteral("pdf"));
      break;
    case FileMode::SaveCsv:
      dialog->setNameFilter(QStringLiteral("CSV (*.csv)"));
      dialog->setDefaultSuffix(QStringLiteral("csv"));
      break;
    default:
      dialog->setNameFilter(QStringLiteral("VLQ文件(*.vlq)"));
      dialog->setDefaultSuffix(QStringLiteral("vlq"));
  }
  dialog->setDirectory(QDir::currentPath());
  dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!preset.empty()) dialog->selectFile(toQt(preset));
  return dialog;
}

std::optional<std::string> ShellDialogs::askFile(Shell::FileMode mode, const std::string& preset) {
  if (fileChooser_) return fileChooser_(mode, preset);
  const std::unique_ptr<QFileDialog> dialog = makeFileDialog(mode, preset);
  const PlainPointer pointer(*this);
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return std::nullopt;
  return fromQt(dialog->selectedFiles().constFirst());
}

void ShellDialogs::offerToOpen(const std::string& title, const std::string& text, const std::string& path) {
  QMessageBox box(QMessageBox::Information, toQt(title), toQt(text), QMessageBox::NoButton, boxOwner());
  QPushButton* open = box.addButton(toQt(tr(TextId::ButtonOpen)), QMessageBox::AcceptRole);
  box.setEscapeButton(box.addButton(toQt(tr(TextId::ButtonClose)), QMessageBox::RejectRole));
  box.setDefaultButton(open);
  keepTitleWhole(box);
  {
    const PlainPointer pointer(*this);
    box.exec();
  }
  if (box.clickedButton() == open) QDesktopServices::openUrl(QUrl::fromLocalFile(pathToQt(path)));
}

void ShellDialogs::setBusy(bool busy) {
  // While a box is up the steps are only counted; the box's end puts their pointers back.
  if (busy) {
    if (boxesUp_ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    if (boxesUp_ == 0) QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

ShellDialogs::PlainPointer::PlainPointer(ShellDialogs& dialogs) : dialogs_(dialogs) {
  if (dialogs_.boxesUp_++ > 0) return;
  for (int i = 0; i < dialogs_.busyDepth_; ++i) QApplication::restoreOverrideCursor();
}

ShellDialogs::PlainPointer::~PlainPointer() {
  if (--dialogs_.boxesUp_ > 0) return;
  for (int i = 0; i < dialogs_.busyDepth_; ++i) QApplication::setOverrideCursor(Qt::WaitCursor);
}

}  // namespace vlq::ui
