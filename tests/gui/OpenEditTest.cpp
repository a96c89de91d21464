// Text still being typed into a cell when a command comes: the command first
// ends the edit through the edit cycle, so the text is neither lost nor
// carried somewhere else, and a refused value stops the command.

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/WindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {}  // namespace

// Every slot starts an active English window whose file chooser records each request and answers
// typed.vlq in a temporary folder, so a slot can tell whether a command got as far as asking for a
// file.
class OpenEditTest : public QObject, public test::WindowFixture {
  Q_OBJECT

  QTemporaryDir folder_;
  std::vector<Shell::FileMode> fileRequests_;

  MainWindow& start() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    w.setFileChooser([this](Shell::FileMode mode, const std::string&) -> std::optional<std::string> {
      fileRequests_.push_back(mode);
      return folder_.filePath("typed.vlq").toStdString();
    });
    return w;
  }
  // Types into (r, c) and leaves the in-place editor open.
  void typeWithoutEnter(int r, int c, const QString& typed) {
    ui::SheetView& view = window_->sheetView();
    QApplication::setActiveWindow(window_.get());
    view.setFocus();
    view.moveCurrentCell(r, c);
    // The first key alone opens the in-place editor; the rest go to the editor, which now has
    // focus, so the text stays in the editor and is not yet in the document.
    QTest::keyClicks(&view, typed.left(1));  // opens the editor
    QVERIFY(view.isEditing());
    QTest::keyClicks(QApplication::focusWidget(), typed.mid(1));
  }
  // Reads the document's text, not the editor's, so it shows only what a command has committed.
  const std::string& text(int r, int c) { return window_->workbench().sheet.text(r, c); }
  // Empty bytes when no file has been written.
  QByteArray savedFile() {
    QFile file(folder_.filePath("typed.vlq"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void saveAndSaveAsWriteTheTextBeingTyped() {
    for (Command command : {Command::Save, Command::SaveAs}) {
      // Removed first so a file left by the Save pass cannot satisfy the SaveAs check.
      QFile::remove(folder_.filePath("typed.vlq"));
      MainWindow& w = start();
      test::MessageBoxAnswerer boxes({QMessageBox::Ok}, QMessageBox::Ok);
      typeWithoutEnter(7, 0, "quiet");
      w.run(command);
      QVERIFY(savedFile().contains("C1=quiet"));
      QVERIFY(!w.windowTitle().endsWith("*"));
      QVERIFY(!w.sheetView().isEditing());
    }
  }

  void newAndOpenAskAboutTheTypedText() {
    for (Command command : {Command::New, Command::Open}) {
      MainWindow& w = start();
      test::MessageBoxAnswerer boxes({QMessageBox::Cancel}, QMessageBox::Ok);
      typeWithoutEnter(7, 0, "quiet");
      fileRequests_.clear();
      w.run(command);
      QCOMPARE(boxes.texts, QStringList{"Do you want to save the changes?"});
      // Cancel stops the command before any file is asked for, and the typed text stays committed
      // and marked as modified.
      QVERIFY(fileRequests_.empty());
      QCOMPARE(text(7, 0), std::string("quiet"));
      QVERIFY(w.windowTitle().endsWith("*"));
    }
    // Answered No, New starts empty: the text does not move into the new document.
    MainWindow& w = start();
    test::MessageBoxAnswerer boxes({QMessageBox::No}, QMessageBox::Ok);
    typeWithoutEnter(7, 0, "quiet");
    w.run(Command::New);
    // After No, New starts empty: the text does not carry into the new document.
    QCOMPARE(text(7, 0), std::string());
  }

  void exitAndTheCloseBoxAskToSaveInsteadOfJustQuitting() {
    MainWindow& w = start();
    {
      test::MessageBoxAnswerer boxes({QMessageBox::Cancel}, QMessageBox::Ok);
      typeWithoutEnter(7, 0, "quiet");
      w.run(Command::Exit);
      QCOMPARE(boxes.texts, QStringList{"Do you want to save the changes?"});
      QCOMPARE(text(7, 0), std::string("quiet"));
    }
    {
      test::MessageBoxAnswerer boxes({QMessageBox::Cancel}, QMessageBox::Ok);
      typeWithoutEnter(8, 0, "loud");
      // A close event sent by hand acts as the close box; Cancel leaves it ignored, so the window
      // stays open.
      QCloseEvent close;
      QApplication::sendEvent(&w, &close);
      QVERIFY(!close.isAccepted());
      QCOMPARE(boxes.texts, QStringList{"Do you want to save the changes?"});
      QCOMPARE(text(8, 0), std::string("loud"));
    }
  }

  void aLanguageSwitchKeepsTheText() {
    MainWindow& w = start();
    typeWithoutEnter(7, 0, "quiet");
    w.run(Command::Chinese);
    QCOMPARE(text(7, 0), std::string("quiet"));
    QVERIFY(w.windowTitle().endsWith("*"));
    // The switch commits the typed text as a step that can be undone.
    QVERIFY(w.workbench().history.canUndo());
  }

  void aRefusedValueStopsTheCommand() {
    MainWindow& w = start();
    test::MessageBoxAnswerer boxes({QMessageBox::Ok}, QMessageBox::Ok);
    typeWithoutEnter(7, 18, "x");  // not an importance
    fileRequests_.clear();
    w.run(Command::Save);
    // The one box is the refusal message: Save stops without asking for a file, and the cell stays
    // empty.
    QCOMPARE(boxes.texts.size(), 1);  // the rule's message, and no Save as after it
    QVERIFY(fileRequests_.empty());
    QCOMPARE(text(7, 18), std::string());
  }
};

QTEST_MAIN(OpenEditTest)
#include "OpenEditTest.moc"
