/*
 * Shows the shell's modal dialogs (message boxes, a text prompt, file dialogs and the after-export
 * Open/Close box) with button captions taken from tr() in the current interface language. Every
 * exec() runs inside a PlainPointer, which lifts the wait cursors that setBusy() pushed and pushes
 * the same number back when the box closes; boxesUp_ counts nested boxes so that only the
 * outermost one does this. askFile() stores the chosen file's folder in the main window's
 * settings, and makeFileDialog() starts there next time. speakQtLanguage() separately adds or
 * removes Qt's own Chinese translation.
 */
#include "ui/ShellDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTranslator>
#include <QUrl>
#include <utility>

#include "app/Settings.h"
#include "app/Workbench.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"

namespace vlq::ui {

namespace {

// The folder of the last file chosen in a file dialog.
constexpr const char* kLastFolderKey = "LastFolder";

// Maps the shell's icon kinds to Qt's; a value outside the three cases falls through to no icon.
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
  // pointSizeF() is not positive when the font was set in pixels, so the pixel size is scaled
  // instead: 12 px becomes 12 * 5 / 4 = 15 px.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * 1.25);
  } else {
    font.setPixelSize(font.pixelSize() * 5 / 4);
  }
  // A title 200 px wide in that font asks for 200 + 120 = 320 px.
  const int wanted = QFontMetrics(font).horizontalAdvance(box.windowTitle()) + ShellDialogs::kFrameButtonsWidth;
  // The spacer fills a new bottom row across every column, so the grid cannot shrink below
  // `wanted`; a layout that is not a QGridLayout gets nothing added.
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
  // Walks up from the active window's parent, so the main window itself, an unrelated window or no
  // active window all fall back to the main window.
  for (QWidget* up = active ? active->parentWidget() : nullptr; up; up = up->parentWidget())
    if (up == &owner_) return active;
  return &owner_;
}

ShellDialogs::ShellDialogs(QWidget& owner, std::function<Language()> language)
    : owner_(owner), language_(std::move(language)) {}

Answer ShellDialogs::showMessage(const std::string& title, const std::string& text, MessageIcon icon,
                                 MessageButtons buttons) {
  // The box starts with no buttons; the switch below adds exactly the ones asked for.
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
  // box.button() returns null for a button that is not on the box, so only the buttons present are
  // relabelled.
  const std::pair<QMessageBox::StandardButton, TextId> captions[] = {{QMessageBox::Ok, TextId::ButtonOk},
                                                                     {QMessageBox::Cancel, TextId::ButtonCancel},
                                                                     {QMessageBox::Yes, TextId::ButtonYes},
                                                                     {QMessageBox::No, TextId::ButtonNo}};
  for (const auto& [button, caption] : captions)
    if (QAbstractButton* shown = box.button(button)) shown->setText(toQt(tr(caption)));
  keepTitleWhole(box);
  // Counted before exec(), so every box that is shown counts, whatever the answer.
  ++messagesShown_;
  // Lives until the return, so the wait cursors come back only after the box has closed.
  const PlainPointer pointer(*this);
  switch (box.exec()) {
    case QMessageBox::Ok:
      return Answer::Ok;
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    // Cancel, and any other result such as closing the box, is reported as Cancel.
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
  // A dialog that is closed or cancelled gives nullopt; an accepted empty field gives an empty
  // string, which callers can tell apart from a cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return fromQt(dialog.textValue());
}

std::unique_ptr<QFileDialog> ShellDialogs::makeFileDialog(Shell::FileMode mode, const std::string& preset) {
  using FileMode = Shell::FileMode;
  auto dialog = std::make_unique<QFileDialog>(&owner_);
  // Every mode but Open saves: it accepts a new name, where Open needs an existing file.
  const bool saving = mode != FileMode::Open;
  const auto filter = [&](TextId kind, const char* suffix) {
    dialog->setNameFilters({toQt(tr(kind)), toQt(tr(TextId::FilterAll))});
    dialog->setDefaultSuffix(QLatin1String(suffix));
  };
  switch (mode) {
    case FileMode::SavePdf:
      filter(TextId::FilterPdf, "pdf");
      break;
    case FileMode::SaveCsv:
      filter(TextId::FilterCsv, "csv");
      break;
    // Open and every other mode that is not PDF or CSV use the project filter and suffix.
    default:
      filter(TextId::FilterProject, "vlq");
  }
  // Set before selectFile() so that a preset carrying its own folder can override it.
  dialog->setDirectory(startFolder());
  dialog->setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // A preset with a folder of its own (the document's) starts there instead.
  if (!preset.empty()) dialog->selectFile(toQt(preset));
  return dialog;
}

QString ShellDialogs::startFolder() const {
  if (const Settings* settings = this->settings()) {
    const QString last = toQt(settings->read(kLastFolderKey));
    // A remembered folder is used only while it still exists as a directory; otherwise Documents,
    // or the home folder when Documents is missing.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  }
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

Settings* ShellDialogs::settings() const {
  // Only a MainWindow owner has settings; for any other owner no folder is read or remembered.
  auto* window = dynamic_cast<MainWindow*>(&owner_);
  return window ? &window->workbench().settings() : nullptr;
}

std::optional<std::string> ShellDialogs::askFile(Shell::FileMode mode, const std::string& preset) {
  std::optional<std::string> chosen;
  // The chooser replaces the dialog entirely, with no PlainPointer, because nothing is shown to
  // the user.
  if (fileChooser_) {
    chosen = fileChooser_(mode, preset);
  } else {
    const std::unique_ptr<QFileDialog> dialog = makeFileDialog(mode, preset);
    const PlainPointer pointer(*this);
    // On a cancel or an empty selection `chosen` stays empty, so no folder is stored.
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
      chosen = fromQt(dialog->selectedFiles().constFirst());
  }
  // The next dialog starts where this one ended, also after a restart.
  if (Settings* settings = this->settings(); chosen && settings) {
    // The absolute folder that holds the chosen file, which need not exist yet when saving.
    const QString folder = QFileInfo(toQt(*chosen)).absolutePath();
    settings->write(kLastFolderKey, fromQt(folder));
  }
  return chosen;
}

void ShellDialogs::offerToOpen(const std::string& title, const std::string& text, const std::string& path) {
  QMessageBox box(QMessageBox::Information, toQt(title), toQt(text), QMessageBox::NoButton, boxOwner());
  QPushButton* open = box.addButton(toQt(tr(TextId::ButtonOpen)), QMessageBox::AcceptRole);
  // Escape and closing the window press Close, so clickedButton() is Open only when the user
  // picked Open.
  box.setEscapeButton(box.addButton(toQt(tr(TextId::ButtonClose)), QMessageBox::RejectRole));
  box.setDefaultButton(open);
  keepTitleWhole(box);
  {
    // Scoped so the wait cursors are back before the viewer is launched.
    const PlainPointer pointer(*this);
    box.exec();
  }
  if (box.clickedButton() == open) QDesktopServices::openUrl(QUrl::fromLocalFile(pathToQt(path)));
}

void ShellDialogs::setBusy(bool busy) {
  // While a box is up the steps are only counted; the box's end puts their pointers back.
  if (busy) {
    // While no box is up, the override-cursor stack holds exactly busyDepth_ wait cursors.
    if (boxesUp_ == 0) QApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    if (boxesUp_ == 0) QApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

ShellDialogs::PlainPointer::PlainPointer(ShellDialogs& dialogs) : dialogs_(dialogs) {
  // The count is tested before it is raised, so only the first box lifts the cursors; a nested box
  // only counts.
  if (dialogs_.boxesUp_++ > 0) return;
  for (int i = 0; i < dialogs_.busyDepth_; ++i) QApplication::restoreOverrideCursor();
}

ShellDialogs::PlainPointer::~PlainPointer() {
  if (--dialogs_.boxesUp_ > 0) return;
  // Pushes one cursor for each busy step open at this moment, so steps begun or ended while a box
  // was up are reflected.
  for (int i = 0; i < dialogs_.busyDepth_; ++i) QApplication::setOverrideCursor(Qt::WaitCursor);
}

void speakQtLanguage(Language language) {
  // Made once, owned by the application; the pointer clears when it goes.
  static QPointer<QTranslator> chinese;
  static bool installed = false;
  // A repeated call for the language already in effect does nothing.
  if (language == Language::Chinese && !installed) {
    if (!chinese) {
      auto* loaded = new QTranslator(QCoreApplication::instance());
      // After a failed load `installed` stays false, so a later call for Chinese tries to load
      // again.
      if (!loaded->load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return;  // without Qt's translation its dialogs stay English
      }
      chinese = loaded;
    }
    // `installed` records whether Qt accepted the translator.
    installed = QCoreApplication::installTranslator(chinese);
  } else if (language == Language::English && installed) {
    // The translator stays loaded for the next switch back to Chinese.
    if (chinese) QCoreApplication::removeTranslator(chinese);
    installed = false;
  }
}

}  // namespace vlq::ui
