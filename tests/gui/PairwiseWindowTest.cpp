// The pairwise comparison window as a user meets it: opened from the Analysis
// menu over the named requirements, judged by keyboard, live weights and
// verdict, Apply as one undo step, Cancel without a trace.

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "fakes/WindowFixture.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/PairwiseWindow.h"

using namespace vlq;
using namespace vlq::region;
using vlq::ui::Command;
using vlq::ui::MainWindow;
using vlq::ui::PairwiseWindow;

class PairwiseWindowTest : public QObject, public test::WindowFixture {
  Q_OBJECT

  // Requirements 1, 2 and 4 named (3 has only an importance), importances typed by feel.
  PairwiseWindow& open(const std::string& lan = "EN") {
    MainWindow& w = startWindow({{"Lan", lan}}, Shown::Active);
    type(customerRow(1), kTextColumn, "Quiet");
    type(customerRow(2), kTextColumn, "Light");
    type(customerRow(3), kImportanceColumn, "4");
    type(customerRow(4), kTextColumn, "Cheap");
    for (int n : {1, 2, 4}) type(customerRow(n), kImportanceColumn, "5");
    w.run(Command::PairwiseImportance);
    PairwiseWindow* window = w.pairwiseWindow();
    if (!window) qFatal("no pairwise window");
    QApplication::setActiveWindow(window);
    return *window;
  }
  // Types `keys` into the grid at the pair (i, j).
  static void press(PairwiseWindow& window, int i, int j, const QString& keys) {
    const auto [row, column] = window.cellOf(i, j);
    window.pairs().setCurrentCell(row, column);
    for (QChar key : keys) QTest::keyClick(&window.pairs(), key.toLatin1());
  }
  QString importance(int n) { return cell(customerRow(n), kImportanceColumn); }

 private slots:
  void cleanup() { window_.reset(); }

  // The keys set each judgement; the weights and the verdict follow each key.
  void keysJudgeAndTheResultFollows() {
    PairwiseWindow& window = open();
    QCOMPARE(window.pairs().rowCount(), 2);  // 1, 2 and 4: two rows, two columns
    QCOMPARE(window.pairs().horizontalHeaderItem(1)->text(), QString("4"));
    QCOMPARE(window.cellOf(1, 3), std::make_pair(-1, -1));
    QVERIFY(!window.applyButton().isEnabled());
    QVERIFY(window.verdict().text().contains("Still to be compared with the others: 2 Light, 4 Cheap"));

    press(window, 1, 2, "3");  // Quiet 3 times Light
    QVERIFY(window.verdict().text().contains("4 Cheap"));
    press(window, 2, 4, "/2");  // Cheap 2 times Light
    QCOMPARE(window.judgements().get(2, 4), std::optional(Judgement::fraction(2)));
    QVERIFY(window.applyButton().isEnabled());
    QVERIFY(window.verdict().text().contains("Consistency ratio CR = 0.000: consistent"));
    QVERIFY(window.verdict().text().contains("2 of 3 pairs compared"));
    QCOMPARE(window.weights().item(0, 3)->text(), QString("10"));

    press(window, 1, 4, "9+-+");  // 9, held at 9, 8, 9: Quiet 9 times Cheap, against 3 and 1/2
    QCOMPARE(window.judgements().get(1, 4), std::optional(Judgement::times(9)));
    QVERIFY2(window.verdict().text().contains("inconsistent: revisit the pairs below"),
             qPrintable(window.verdict().text()));
    QCOMPARE(window.pairs().item(window.cellOf(1, 4).first, window.cellOf(1, 4).second)->text(), QString("9"));

    press(window, 1, 4, "\b");  // Backspace clears it
    QVERIFY(!window.judgements().get(1, 4));
    QVERIFY(window.verdict().text().contains(": consistent"));
  }

  // Apply writes the importances as one step: Ctrl+Z gives back the
  // importances typed by feel and the judgements the document had.
  void applyWritesTheImportancesAndUndoRestoresThem() {
    PairwiseWindow& window = open();
    window.setJudgement(1, 2, Judgement::times(3));
    window.setJudgement(1, 4, Judgement::times(6));
    window.setJudgement(2, 4, Judgement::times(2));
    const PairwiseResult result = window.result();
    QCOMPARE(result.status, PairwiseStatus::Solved);
    QTest::mouseClick(&window.applyButton(), Qt::LeftButton);
    QTRY_VERIFY(!window_->pairwiseWindow());
    QCOMPARE(importance(1), QString("10"));
    QCOMPARE(importance(2), QString::fromStdString(result.importanceTexts[1]));
    QCOMPARE(importance(4), QString::fromStdString(result.importanceTexts[2]));
    QCOMPARE(importance(3), QString("4"));  // unnamed: not part of it
    QCOMPARE(window_->workbench().pairwise.pairs().size(), 3u);

    QApplication::setActiveWindow(window_.get());
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    for (int n : {1, 2, 4}) QCOMPARE(importance(n), QString("5"));
    QVERIFY(window_->workbench().pairwise.empty());

    // Opened again, the window starts from the document's judgements.
    QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
    window_->run(Command::PairwiseImportance);
    QCOMPARE(window_->pairwiseWindow()->judgements(), window_->workbench().pairwise);
  }

  // Cancel and Escape change nothing, not even the judgements.
  void cancelChangesNothing() {
    PairwiseWindow& window = open("CN");
    QCOMPARE(window.windowTitle(), QString("两两比较定重要度"));
    window.setJudgement(1, 2, Judgement::times(3));
    window.setJudgement(2, 4, Judgement::times(3));
    QVERIFY(window.verdict().text().contains("一致性比率 CR = 0.000：一致"));
    QTest::keyClick(&window, Qt::Key_Escape);
    QTRY_VERIFY(!window_->pairwiseWindow());
    for (int n : {1, 2, 4}) QCOMPARE(importance(n), QString("5"));
    QVERIFY(window_->workbench().pairwise.empty());
  }

  // F2 opens the list of the scale; a choice in it counts at once.
  void theListChoosesAJudgement() {
    PairwiseWindow& window = open();
    const auto [row, column] = window.cellOf(1, 2);
    window.pairs().setCurrentCell(row, column);
    QTest::keyClick(&window.pairs(), Qt::Key_F2);
    auto* list = window.pairs().findChild<QComboBox*>();
    QVERIFY(list);
    QCOMPARE(list->count(), 18);
    QCOMPARE(list->itemText(0), QString("— not compared"));
    QCOMPARE(list->itemText(1), QString("9 — A much more important"));
    QCOMPARE(list->itemText(9), QString("1 — equal"));
    QCOMPARE(list->itemText(11), QString("1/3 — B moderately more important"));
    list->hidePopup();
    list->setCurrentIndex(11);
    emit list->activated(11);
    QTRY_COMPARE(window.judgements().get(1, 2), std::optional(Judgement::fraction(3)));
  }
};

QTEST_MAIN(PairwiseWindowTest)
#include "PairwiseWindowTest.moc"
