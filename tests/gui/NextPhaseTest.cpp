// Output > Next phase on screen: the menu item in both languages, a number
// still being typed in a cell counts, and the new document and its memo line
// are what the window shows.

#include <QApplication>
#include <QPlainTextEdit>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "fakes/SheetTyping.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/MemoWindow.h"
#include "ui/SheetView.h"

using namespace vlq;
using namespace vlq::region;
using vlq::ui::Command;
using vlq::ui::MainWindow;

class NextPhaseTest : public QObject {
  Q_OBJECT

 private:
  test::MemorySettings settings_;


 private slots:
  void menuItemInBothLanguages() {
    settings_.values = {{"Lan", "EN"}};
    MainWindow w(settings_, Clock::system().tick());
    QAction* item = w.menus().action(Command::NextPhase);
    QCOMPARE(item->text(), QString("&N. Next phase"));
    QVERIFY(item->isEnabled());
    w.run(Command::Chinese);
    QCOMPARE(item->text(), QString("&N. 下一阶段"));
  }

  void theNextPhaseOfATypedHouse() {
    settings_.values = {{"Lan", "EN"}};
    MainWindow w(settings_, Clock::system().tick());
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    Workbench& bench = w.workbench();
    const char* names[] = {"Noise", "Stiffness", "Mass"};
    for (int j = 1; j <= 3; ++j) {
      bench.labels[j + 1].caption = names[j - 1];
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
    QCOMPARE(w.windowTitle(), QString("Velquor (VLQ  v3.3) - Untitled.vlq"));
    QVERIFY(!w.menus().action(Command::Undo)->isEnabled());

    // The memo window holds the line that names where the document came from.
    ui::MemoWindow* memo = w.memoWindow();
    QVERIFY(memo);
    QVERIFY(memo->isVisible());
    QCOMPARE(memo->memoBox().toPlainText(), QString("Previous phase: Untitled.vlq"));
  }
};

QTEST_MAIN(NextPhaseTest)
#include "NextPhaseTest.moc"
