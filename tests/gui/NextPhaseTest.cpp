// Output > Next phase on screen: the menu item in both languages, a number
// still being typed in a cell counts, and the new document and its memo line
// are what the window shows; the new document is unsaved work, and its first
// save writes the memo line with it.

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/SheetTyping.h"
#include "fakes/WindowFixture.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/MemoWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using namespace vlq::region;
using vlq::ui::Command;
using vlq::ui::MainWindow;

class NextPhaseTest : public QObject, public test::WindowFixture {
  Q_OBJECT

 private slots:
  void cleanup() { window_.reset(); }

  void menuItemInBothLanguages() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::No);
    QAction* item = w.menus().action(Command::NextPhase);
    QCOMPARE(item->text(), QString("&N. Next phase"));
    QVERIFY(item->isEnabled());
    w.run(Command::Chinese);
    QCOMPARE(item->text(), QString("&N. 下一阶段"));
  }

  void theNextPhaseOfATypedHouse() {
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    QVERIFY(w.isActiveWindow());
    Workbench& bench = w.workbench();
    const char* names[] = {"Noise", "Stiffness", "Mass"};
    for (int j = 1; j <= 3; ++j) {
      bench.setItemName(j + 1, names[j - 1]);
      bench.sheet.setText(kNameRow, techColumn(j), names[j - 1]);
    }
    test::typeInCell(w, 7, techColumn(1), "1");
    test::typeInCell(w, 7, techColumn(2), "9");
    test::typeInCell(w, 7, techColumn(3), "3");
    test::typeInCell(w, kDesignTargetRow, techColumn(2), "4");
    // The importance is still in the cell editor when the menu item is chosen.
    ui::SheetView& view = w.sheetView();
    view.setFocus();
    view.moveCurrentCell(7, kImportanceColumn);
    QTest::keyClicks(&view, "4");
    QVERIFY(view.isEditing());

    test::MessageBoxAnswerer answerer({QMessageBox::No});  // the save prompt: drop the changes
    w.menus().action(Command::NextPhase)->trigger();

    QCOMPARE(answerer.texts, QStringList{"Do you want to save the changes?"});
    const QStringList rows[] = {{"Stiffness", "10", "4"}, {"Mass", "3.3", ""}, {"Noise", "1.1", ""}};
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(test::shownText(w, customerRow(i + 1), kTextColumn), rows[i][0]);
      QCOMPARE(test::shownText(w, customerRow(i + 1), kImportanceColumn), rows[i][1]);
      QCOMPARE(test::shownText(w, customerRow(i + 1), kTargetColumn), rows[i][2]);
      QCOMPARE(test::shownText(w, customerRow(i + 1), kSalesPointColumn), QString("1"));
    }
    QCOMPARE(test::shownText(w, customerRow(4), kTextColumn), QString());
    QCOMPARE(test::shownText(w, 7, techColumn(2)), QString());
    QCOMPARE(w.windowTitle(), QString("Velquor (VLQ  v3.3) - Untitled.vlq*"));
    QVERIFY(w.toolButton(3).isEnabled());
    QVERIFY(!w.menus().action(Command::Undo)->isEnabled());

    // The memo window holds the line that names where the document came from.
    ui::MemoWindow* memo = w.memoWindow();
    QVERIFY(memo);
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->memoBox().toPlainText(), QString("Previous phase: Untitled.vlq"));
  }

  // The new document asks before New drops it; Save writes it with its memo
  // line, even after the memo window was closed, and it opens again as made.
  void theNextPhaseIsSavedWithItsMemo() {
    QTemporaryDir folder;
    const QString phase1 = folder.filePath("phase 1.vlq");
    const QString phase2 = folder.filePath("phase 2.vlq");
    QString chosen = phase1;
    MainWindow& w = startWindow({{"Lan", "EN"}}, Shown::Active);
    QVERIFY(w.isActiveWindow());
    w.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional(chosen.toStdString()); });
    Workbench& bench = w.workbench();
    const char* names[] = {"Noise", "Stiffness"};
    for (int j = 1; j <= 2; ++j) {
      bench.setItemName(j + 1, names[j - 1]);
      bench.sheet.setText(kNameRow, techColumn(j), names[j - 1]);
    }
    test::typeInCell(w, 7, kTextColumn, "Quiet");
    test::typeInCell(w, 7, kImportanceColumn, "4");
    test::typeInCell(w, 7, techColumn(1), "3");
    test::typeInCell(w, 7, techColumn(2), "9");
    test::typeInCell(w, kDesignTargetRow, techColumn(2), "4");
    test::typeInCell(w, 26, techColumn(1), "2");

    test::MessageBoxAnswerer answerer({QMessageBox::Yes}, QMessageBox::Ok);  // phase 1 is saved first
    w.menus().action(Command::NextPhase)->trigger();
    QCOMPARE(answerer.texts, (QStringList{"Do you want to save the changes?", "Saved successfully!"}));
    QVERIFY(w.windowTitle().endsWith("*"));
    QVERIFY(w.toolButton(3).isEnabled());

    // New asks; Cancel keeps the new document as it is.
    answerer.texts.clear();
    answerer.answer(QMessageBox::Cancel);
    w.run(Command::New);
    QCOMPARE(answerer.texts, QStringList{"Do you want to save the changes?"});
    QCOMPARE(test::shownText(w, customerRow(1), kTextColumn), QString("Stiffness"));
    QVERIFY(w.windowTitle().endsWith("*"));

    // The memo window closed without a question: its line waits for the first save.
    answerer.texts.clear();
    w.memoWindow()->close();
    QTRY_VERIFY(!w.memoWindow());
    QVERIFY(answerer.texts.isEmpty());

    answerer.answer(QMessageBox::Ok);
    chosen = phase2;
    w.toolButton(3).click();
    QTRY_COMPARE(answerer.texts, QStringList{"Saved successfully!"});
    QCOMPARE(w.windowTitle(), "Velquor (VLQ  v3.3) - " + phase2);
    QVERIFY(!w.toolButton(3).isEnabled());
    QFile file(phase2);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.contains("\r\n[Memo]\r\nContent=Previous phase: " + phase1.toLocal8Bit() + "\r\n"));

    // Opened in another window, the file holds every carried value and the line.
    MainWindow other(settings_, Clock::system().tick());
    other.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional(phase2.toStdString()); });
    other.run(Command::Open);
    const QStringList rows[] = {{"Stiffness", "10", "", "4"}, {"Noise", "3.3", "2", ""}};
    for (int i = 0; i < 2; ++i) {
      QCOMPARE(test::shownText(other, customerRow(i + 1), kTextColumn), rows[i][0]);
      QCOMPARE(test::shownText(other, customerRow(i + 1), kImportanceColumn), rows[i][1]);
      QCOMPARE(test::shownText(other, customerRow(i + 1), kOwnColumn), rows[i][2]);
      QCOMPARE(test::shownText(other, customerRow(i + 1), kTargetColumn), rows[i][3]);
      QCOMPARE(test::shownText(other, customerRow(i + 1), kSalesPointColumn), QString("1"));
    }
    QCOMPARE(test::shownText(other, customerRow(3), kTextColumn), QString());
    other.run(Command::Memo);
    QVERIFY(other.memoWindow());
    QCOMPARE(other.memoWindow()->memoBox().toPlainText(), "Previous phase: " + phase1);
  }
};

QTEST_MAIN(NextPhaseTest)
#include "NextPhaseTest.moc"
