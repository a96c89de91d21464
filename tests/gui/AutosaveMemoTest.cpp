// The autosave box and timer and the Memo window on screen, offscreen: what
// the user types, what the boxes say, and what reaches the file.

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <deque>
#include <fstream>
#include <sstream>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/SheetTyping.h"
#include "fakes/WindowFixture.h"
#include "ui/MainWindow.h"
#include "ui/MemoWindow.h"
#include "ui/QtAutosaveTimer.h"
#include "ui/SheetView.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

std::string readFile(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

}  // namespace

class AutosaveMemoTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  std::vector<Shell::FileMode> asked_;
  QString chosen_;

  // An English window whose file dialog answers with `chosen_`.
  MainWindow& start() {
    asked_.clear();
    chosen_.clear();
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    w.setFileChooser([this](Shell::FileMode mode, const std::string&) -> std::optional<std::string> {
      asked_.push_back(mode);
      if (chosen_.isEmpty()) return std::nullopt;
      return chosen_.toStdString();
    });
    return w;
  }
  // The Qt timer that ticks the autosave of `w`.
  static const QTimer& autosaveTicker(MainWindow& w) {
    return dynamic_cast<ui::QtAutosaveTimer&>(w.workbench().autosaveTimer()).qtTimer();
  }
  // The document saved into `name` through Save as.
  QString saveAs(test::MessageBoxAnswerer& answerer, const QString& name) {
    chosen_ = folder_.filePath(name);
    window_->run(Command::SaveAs);
    answerer.texts.clear();
    answerer.owners.clear();
    return chosen_;
  }

 private slots:
  void memoWindowTypesSavesAndReadsBack() {
    MainWindow& w = start();
    test::MessageBoxAnswerer answerer({}, QMessageBox::Ok);
    QVERIFY(w.menus().action(Command::Memo)->isEnabled());
    type(7, 0, "need");
    const QString path = saveAs(answerer, "项目 memo.vlq");

    w.run(Command::Memo);
    ui::MemoWindow* memo = w.memoWindow();
    QVERIFY(memo);
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->size(), QSize(380, 250));
    QCOMPARE(memo->pos(), QPoint(50, 50));
    QCOMPARE(memo->windowTitle(), QString("Memo"));
    QCOMPARE(memo->fileLabel().toolTip(), "File - " + path);
    QCOMPARE(memo->fileLabel().geometry(), QRect(1, 5, 371, 16));
    QCOMPARE(memo->memoBox().geometry(), QRect(1, 25, 371, 172));
    QCOMPARE(memo->saveButton().geometry(), QRect(154, 200, 65, 20));
    QCOMPARE(memo->saveButton().text(), QString("Save"));
    QCOMPARE(memo->memoBox().toPlainText(), QString());

    // The menu item brings it to the front, ready for typing.
    QTRY_COMPARE(QApplication::activeWindow(), memo);
    memo->memoBox().setFocus();
    QTest::keyClicks(&memo->memoBox(), "first line");
    QTest::keyClick(&memo->memoBox(), Qt::Key_Return);
    QTest::keyClicks(&memo->memoBox(), "second #hhf");
    QTest::mouseClick(&memo->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(answerer.texts, QStringList{"The memo was saved successfully!"});
    // The box stands in front of the memo window, which stays in front of the main window.
    QCOMPARE(answerer.owners, QList<QWidget*>{memo});
    QVERIFY(readFile(path).ends_with("\r\n[Memo]\r\nContent=first line#hhfsecond #hhf\r\n"));
    QVERIFY(w.windowTitle().endsWith("*"));
    QVERIFY(!w.toolButton(3).isEnabled());

    // Open again from the main window: the same window comes to the front, and
    // the escape typed by hand comes back as a line break.
    QApplication::setActiveWindow(&w);
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    w.run(Command::Memo);
    QCOMPARE(w.memoWindow(), memo);
    QTRY_COMPARE(QApplication::activeWindow(), memo);
    QCOMPARE(memo->memoBox().toPlainText(), QString("first line\nsecond \n"));

    // The language switch closes it.
    w.run(Command::Chinese);
    QTRY_VERIFY(!w.memoWindow());
  }

  void untitledMemoShowsTheHintAndRefuses() {
    MainWindow& w = start();
    test::MessageBoxAnswerer answerer({}, QMessageBox::Ok);
    w.run(Command::Memo);
    ui::MemoWindow* memo = w.memoWindow();
    QVERIFY(memo);
    QCOMPARE(memo->fileLabel().text(), QString("File - No"));
    QCOMPARE(memo->memoBox().toPlainText(),
             QString("No memo\n(Tips: please save the project first, then add a memo.)"));
    QTest::mouseClick(&memo->saveButton(), Qt::LeftButton);
    QTRY_COMPARE(answerer.texts, QStringList{"The project wasn't save, cannot add a memo!"});
    QVERIFY(!w.windowTitle().endsWith("*"));
  }

  // A memo typed and not saved: the close box asks, Cancel keeps the window.
  void closingAskedAboutATypedMemo() {
    MainWindow& w = start();
    test::MessageBoxAnswerer answerer({}, QMessageBox::Cancel);
    const QString path = saveAs(answerer, "a.vlq");
    w.run(Command::Memo);
    ui::MemoWindow* memo = w.memoWindow();
    QTest::keyClicks(&memo->memoBox(), "typed");
    QCOMPARE(w.workbench().memo.text, std::string("typed"));
    memo->close();
    QTRY_COMPARE(answerer.texts, QStringList{"Do you want to save the memo?\n" + path});
    QVERIFY(w.memoWindow());
    QVERIFY(memo->isVisible());
    answerer.answer(QMessageBox::Yes);
    memo->close();
    QTRY_VERIFY(!w.memoWindow());
    QVERIFY(readFile(path).ends_with("[Memo]\r\nContent=typed\r\n"));
  }

  // The main window's close box asks about the typed memo first, then about
  // the document; Cancel at either keeps the window, the document and the
  // memo. Yes to the memo writes it into the document's file at once. (The
  // program's end itself is left to the logic's tests: it would end every
  // later test's event loops.)
  void closeBoxAsksAboutTheMemoFirst() {
    MainWindow& w = start();
    QString path;
    {
      test::MessageBoxAnswerer saving({}, QMessageBox::Ok);
      type(7, 0, "saved");
      path = saveAs(saving, "close box.vlq");
    }
    type(7, 0, "unsaved");
    w.run(Command::Memo);
    ui::MemoWindow* memo = w.memoWindow();
    QTest::keyClicks(&memo->memoBox(), "typed");
    const QString memoPrompt = "Do you want to save the memo?\n" + path;
    const QString savePrompt = "Do you want to save the changes?";

    const struct {
      std::deque<QMessageBox::StandardButton> answers;
      QStringList asked;
      bool memoSaved;
    } cases[] = {
        {{QMessageBox::Cancel}, {memoPrompt}, false},
        {{QMessageBox::No, QMessageBox::Cancel}, {memoPrompt, savePrompt}, false},
        {{QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Cancel},
         {memoPrompt, "The memo was saved successfully!", savePrompt},
         true},
    };
    for (const auto& c : cases) {
      test::MessageBoxAnswerer answerer(c.answers);
      QVERIFY(!w.close());
      QCOMPARE(answerer.texts, c.asked);
      QVERIFY(w.isVisible());
      QCOMPARE(w.memoWindow(), memo);
      QCOMPARE(memo->memoBox().toPlainText(), QString("typed"));
      QVERIFY(w.windowTitle().endsWith("*"));
      const std::string bytes = readFile(path);
      QCOMPARE(bytes.ends_with("\r\n[Memo]\r\nContent=typed\r\n"), c.memoSaved);
      QVERIFY(bytes.find("\r\nC1=saved\r\n") != std::string::npos);  // the document itself is not saved
    }

    // New asks the same, before the sheet is emptied.
    QTest::keyClicks(&memo->memoBox(), " again");
    test::MessageBoxAnswerer answerer({QMessageBox::Cancel});
    w.run(Command::New);
    QCOMPARE(answerer.texts, QStringList{memoPrompt});
    QCOMPARE(test::shownText(w, 7, 0), QString("unsaved"));
    QCOMPARE(memo->memoBox().toPlainText(), QString("typed again"));
    QCOMPARE(w.windowTitle(), "Velquor (VLQ  v3.3) - " + path + "*");
  }

  void intervalBoxOnScreen() {
    MainWindow& w = start();
    test::MessageBoxAnswerer answerer({}, QMessageBox::Ok);
    QLineEdit& box = w.autosaveBox();
    box.setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(&box, "5");
    QCOMPARE(w.workbench().autosavePeriodMs(), 300000);

    // A click into the box empties it and stops the autosave.
    w.sheetView().setFocus();
    QTest::mouseClick(&box, Qt::LeftButton);
    QVERIFY(box.hasFocus());
    QCOMPARE(box.text(), QString());
    QCOMPARE(w.workbench().autosavePeriodMs(), 0);

    // "1.5": the box at the third key; when it is gone the text is still there.
    QTest::keyClicks(&box, "1.5");
    QTRY_COMPARE(answerer.texts, QStringList{"Please input a number: '[1-15]'"});
    // The window system gives the window back its activation, and the box its focus.
    QApplication::setActiveWindow(&w);
    QTRY_VERIFY(box.hasFocus());
    QCOMPARE(box.text(), QString("1.5"));
    QCOMPARE(w.workbench().autosavePeriodMs(), 0);

    // The tip sits on the box and on its caption. (Sent straight to them: on
    // the small offscreen screen the roof lies over the toolbar row.)
    for (QWidget* control : {static_cast<QWidget*>(&w.autosaveCaption()), static_cast<QWidget*>(&box)}) {
      QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), control->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(control, &move);
      QCOMPARE(control->toolTip(), QString("Please input an integer: 1-15"));
    }

    // Hiding the toolbar row empties the box.
    box.selectAll();
    QTest::keyClicks(&box, "7");
    QCOMPARE(w.workbench().autosavePeriodMs(), 7 * 60000);
    w.run(Command::DisplayToolbar);
    QCOMPARE(box.text(), QString());
    QCOMPARE(w.workbench().autosavePeriodMs(), 0);
  }

  // The Qt timer behind the port ticks the autosave; not while a modal box is up.
  void timerTicksTheAutosave() {
    MainWindow& w = start();
    QString path;
    {
      test::MessageBoxAnswerer answerer({}, QMessageBox::Ok);
      type(7, 0, "typed");
      path = saveAs(answerer, "a.vlq");
    }
    type(7, 0, "later");
    QVERIFY(w.windowTitle().endsWith("*"));
    QVERIFY(QFile::remove(path));

    bool writtenUnderTheBox = true;
    qsizetype ticksUnderTheBox = 0;
    QTimer::singleShot(0, [&] {
      // A message box is up now: ticks come and are skipped.
      QSignalSpy ticks(&autosaveTicker(w), &QTimer::timeout);
      w.workbench().autosaveTimer().setPeriod(10);
      const QDeadlineTimer deadline(10000);
      while (ticks.count() < 2 && !deadline.hasExpired()) QTest::qWait(5);
      ticksUnderTheBox = ticks.count();
      writtenUnderTheBox = QFile::exists(path);
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
    });
    QMessageBox(QMessageBox::Information, "", "", QMessageBox::Ok, &w).exec();
    QVERIFY(ticksUnderTheBox >= 2);
    QVERIFY(!writtenUnderTheBox);
    QTRY_VERIFY(QFile::exists(path));
    w.workbench().autosaveTimer().setPeriod(0);
    QVERIFY(readFile(path).find("\r\nC1=later\r\n") != std::string::npos);
    QVERIFY(!w.windowTitle().endsWith("*"));
    QVERIFY(w.statusPane(vlq::kSavePane).text().startsWith("Last time (Autosave): "));
  }

  // An untitled document asks for its file only when no cell is being typed.
  void untitledTickWaitsForTheCellEditor() {
    MainWindow& w = start();
    test::MessageBoxAnswerer answerer({}, QMessageBox::Ok);
    ui::SheetView& view = w.sheetView();
    view.setFocus();
    view.moveCurrentCell(7, 0);
    QTest::keyClicks(&view, "x");  // opens the editor
    QVERIFY(view.isEditing());
    QSignalSpy ticks(&autosaveTicker(w), &QTimer::timeout);
    w.workbench().autosaveTimer().setPeriod(10);
    QTRY_VERIFY(ticks.count() >= 2);  // ticks while the editor is open
    QVERIFY(asked_.empty());
    QVERIFY(view.commitOpenEditor());
    QTRY_VERIFY(!asked_.empty());
    w.workbench().autosaveTimer().setPeriod(0);
    QCOMPARE(asked_.front(), Shell::FileMode::Save);
  }
};

QTEST_MAIN(AutosaveMemoTest)
#include "AutosaveMemoTest.moc"
