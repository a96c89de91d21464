// Output > Report, Export CSV and the PDF they write, read back with
// poppler's tools as a reader of the file would see it.

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "analysis/Pairwise.h"
#include "app/Recalculation.h"
#include "document/DocumentCommands.h"
#include "editing/EditCycle.h"
#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "sheet/FigureSizes.h"
#include "sheet/InputRules.h"
#include "sheet/Regions.h"
#include "ui/MainWindow.h"
#include "ui/ReportCommands.h"
#include "ui/ReportWriter.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

// Every test that opens the sample reads this same document. The Output menu test also takes its
// file name as the expected preset, swapping the last four characters, ".vlq", for ".pdf".
const QString kSample = QStringLiteral(VLQ_TEST_FAKES "/../fixtures/report-sample.vlq");

// Standard output of a poppler tool, which must succeed.
QString poppler(const QString& tool, const QStringList& arguments) {
  // Runs the tool synchronously and returns its standard output. If the tool times out after 30
  // seconds, cannot start, or exits with a non-zero code, it returns an empty string. The caller's
  // contains or indexOf checks then fail with the warning logged, and nothing crashes.
  QProcess process;
  process.start(tool, arguments);
  if (!process.waitForFinished(30000) || process.exitCode() != 0) {
    qWarning() << tool << "failed:" << process.readAllStandardError();
    return {};
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Where each of `words` first stands in `text` after `from`; -1 when missing.
QList<qsizetype> positions(const QString& text, const QStringList& words, qsizetype from) {
  // Each word is searched from `from` on its own, not from the previous word's hit, so the list
  // can come back out of order. Callers check the order themselves: for "xBA" and {"A", "B"} from
  // 0 the result is {2, 1}, which an ascending check rejects.
  QList<qsizetype> found;
  for (const QString& w : words) found << text.indexOf(w, from);
  return found;
}

int pageCount(const QString& pdf) {
  // Reads the "Pages:" line of pdfinfo's output, so "Pages:          3" gives 3. An empty output
  // from a failed tool gives 0, and every loop over the pages then does nothing, so the checks
  // built on those loops fail instead.
  const QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(poppler("pdfinfo", {pdf}));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString pageText(const QString& pdf, int page) {
  // Passing the same page to -f and -l extracts just that page; "-" sends the text to standard
  // output, where poppler() reads it.
  return poppler("pdftotext", {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
}

// The first page (1-based) whose text holds `word`; 0 when none does.
int pageOf(const QString& pdf, const QString& word) {
  // Counts the pages once, then extracts each page in turn until one holds the word, so a miss
  // costs one pdftotext run per page.
  for (int page = 1, pages = pageCount(pdf); page <= pages; ++page)
    if (pageText(pdf, page).contains(word)) return page;
  return 0;
}

// One word of the -bbox output, with its box in the PDF points that pdftotext reports. Later
// checks treat a larger top() as lower on the page.
struct PlacedWord {
  QString text;
  QRectF box;
};

// The words of one page with where they stand, in reading order.
QList<PlacedWord> placedWords(const QString& pdf, int page) {
  // With -bbox, pdftotext writes one <word> element per word, carrying its corners as attributes,
  // instead of plain text.
  const QString xml =
      poppler("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
  // Groups 1 to 4 are xMin, yMin, xMax and yMax, and group 5 is the word. Being static, the
  // expression is built once for all calls.
  static const QRegularExpression word(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  QList<PlacedWord> words;
  for (const QRegularExpressionMatch& m : word.globalMatch(xml)) {
    // The box is built from its two corners, so top() is yMin and bottom() is yMax.
    words.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

// Clicks the button named `choice` on each message box that comes up, and
// remembers the box's text and its buttons.
class BoxButtonClicker : public QObject {
 public:
  // A message box shown with exec() runs its own event loop, and that loop still fires this timer.
  // That is how the box gets answered while the triggered command is still blocked inside it.
  explicit BoxButtonClicker(QString choice) : choice_(std::move(choice)) {
    connect(&timer_, &QTimer::timeout, this, [this] {
      // Only message boxes are handled. Any other modal widget, or none, is left alone until the
      // next tick.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      // `texts` collects every box seen over the clicker's life. `buttons` is cleared first, so it
      // holds only the buttons of the latest box.
      texts << box->text();
      buttons.clear();
      QAbstractButton* chosen = nullptr;
      for (QAbstractButton* button : box->buttons()) {
        buttons << button->text();
        if (button->text() == choice_) chosen = button;
      }
      // When no button has the chosen caption, the box is rejected so the test does not hang. The
      // caller can still compare `buttons` to see what was offered.
      if (chosen) {
        chosen->click();
      } else {
        box->reject();
      }
    });
    // Polls every 10 ms. The timer is a member, so polling stops when the clicker is destroyed,
    // for example at the end of each loop pass that creates one.
    timer_.start(10);
  }
  QStringList texts;
  QStringList buttons;

 private:
  QString choice_;
  QTimer timer_;
};

// Stands in for the desktop's viewer.
class UrlCatcher : public QObject {
  Q_OBJECT
 public slots:
  // QDesktopServices::setUrlHandler invokes a slot by name with the URL. Recording it here keeps a
  // real viewer from opening and lets the test count what was opened.
  void open(const QUrl& url) { urls << url; }

 public:
  QList<QUrl> urls;
};

}  // namespace

// Each test builds its own settings with the language under "Lan" and its own main window. Most
// tests write into a QTemporaryDir that is deleted when the test returns.
class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  // The ranked technical names and weights come from the document, not the language, so both rows
  // share one list. It includes a CJK name, which has to read back unchanged in the English report
  // too.
  void rankingsReadInRankOrderWithTheirWeights_data() {
    QTest::addColumn<QString>("lan");
    QTest::addColumn<QString>("technicalHeading");
    QTest::addColumn<QString>("customerHeading");
    QTest::addColumn<QStringList>("words");  // after their heading, in this order
    QTest::addColumn<QStringList>("alsoThere");
    // Pairs of name and weight in the order the ranking must show them, heaviest first.
    const QStringList technical{"Water temperature, °C", "0.285", "Brew time",     "0.275", "加热功率", "0.254",
                                "Boiler volume",         "0.113", "Pump pressure", "0.074"};
    QTest::newRow("English") << "EN"
                             << "Technical requirements ranked by relative weight"
                             << "Customer requirements ranked by relative weight" << technical
                             << QStringList{"House of Quality report",
                                            "Project file: report-sample.vlq",
                                            "Program version: v3.3",
                                            "Positive correlation (2)",
                                            "Brew time * Pump pressure",
                                            "Pilot line review",
                                            "试产评审",
                                            "Customer satisfaction",
                                            "Technical evaluation",
                                            "Ranking robustness",
                                            "The top 3 stay the top 3 in 100 % of trials"};
    QTest::newRow("Chinese") << "CN"
                             << "技术需求（按相对权重排序）"
                             << "客户需求（按相对权重排序）" << technical
                             << QStringList{"质量屋报告",     "项目文件：report-sample.vlq",
                                            "程序版本：v3.3", "正相关（2）",
                                            "负相关（1）",    "备忘",
                                            "改进方向",       "相对权重",
                                            "排序稳健性"};
  }
  // The order checks below depend on -layout: without it, pdftotext may emit a table column by
  // column rather than row by row.
  void rankingsReadInRankOrderWithTheirWeights() {
    QFETCH(QString, lan);
    QFETCH(QString, technicalHeading);
    QFETCH(QString, customerHeading);
    QFETCH(QStringList, words);
    QFETCH(QStringList, alsoThere);
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", lan.toStdString()}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(w.workbench(), pdf));

    // Laid out as on the page, so that each row of a table is one line.
    const QString text = poppler("pdftotext", {"-layout", pdf, "-"});
    // Searching starts at the technical heading, so a name that also appears on the house page
    // does not count as a hit.
    const qsizetype technical = text.indexOf(technicalHeading);
    QVERIFY2(technical >= 0, qPrintable(text));
    // Each word must be found, and must stand after the one before it. Together that means the
    // weights sit in the same order as the names and alternate with them.
    const QList<qsizetype> at = positions(text, words, technical);
    for (qsizetype n = 0; n < at.size(); ++n) {
      QVERIFY2(at[n] >= 0, qPrintable(words[n]));
      if (n > 0) QVERIFY2(at[n] > at[n - 1], qPrintable(words[n - 1] + " before " + words[n]));
    }
    // The customer requirements, "大容量" included: a CJK word reads back as typed.
    const qsizetype customer = text.indexOf(customerHeading);
    QVERIFY(customer > technical);
    const QList<qsizetype> names = positions(
        text, {"Hot coffee", "0.464", "Quick, simple", "0.309", "Tastes \"rich\"", "0.144", "大容量", "0.082"},
        customer);
    // The check on n - 1 being non-negative also covers the last entry, since that entry must be
    // larger than its non-negative predecessor.
    for (qsizetype n = 1; n < names.size(); ++n) QVERIFY(names[n] > names[n - 1] && names[n - 1] >= 0);
    // These only have to appear somewhere in the report, in any order.
    for (const QString& word : alsoThere) QVERIFY2(text.contains(word), qPrintable(word));
  }

  void everyPageIsNumberedAndTheHouseHasALegend_data() {
    QTest::addColumn<QString>("lan");
    QTest::addColumn<QString>("pageNumber");
    QTest::addColumn<QStringList>("legend");
    // The format takes the page as %1 and the page count as %2, filled with arg() for each page.
    QTest::newRow("English") << "EN"
                             << "Page %1 of %2"
                             << QStringList{"Positive correlation", "Negative correlation", "Strong relationship（9）",
                                            "Moderate relationship（3）", "Weak relationship（1）"};
    QTest::newRow("Chinese") << "CN"
                             << "第 %1 页，共 %2 页"
                             << QStringList{"正相关", "负相关", "强相关（9）", "中等相关（3）", "弱相关（1）"};
  }
  void everyPageIsNumberedAndTheHouseHasALegend() {
    QFETCH(QString, lan);
    QFETCH(QString, pageNumber);
    QFETCH(QStringList, legend);
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", lan.toStdString()}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(w.workbench(), pdf));
    const int pages = pageCount(pdf);
    // With the sample document the report runs to three pages in both languages, so every page's
    // footer is checked against a total of 3.
    QCOMPARE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
      const QString number = pageNumber.arg(page).arg(pages);
      QVERIFY2(pageText(pdf, page).contains(number), qPrintable(number));
    }
    // Under the house: the roof's two marks, and the relationship colours,
    // whose captions the sheet itself shows once more.
    const QString first = pageText(pdf, 1);
    for (const QString& caption : legend) QVERIFY2(first.contains(caption), qPrintable(caption));
    // Exactly twice: once in the legend under the house and once where the sheet shows the caption
    // itself.
    for (const QString& caption : legend.mid(2)) QVERIFY2(first.count(caption) == 2, qPrintable(caption));
  }

  // "22.505" in the Chinese report's face is wider than its cell at the
  // sheet's size: its column shrinks together, and every figure fits.
  void houseFiguresShareTheirColumnsSizeAndFitTheirCells_data() {
    QTest::addColumn<QString>("lan");
    // True where the face's figures in the absolute column are too wide for the cell at the
    // sheet's size.
    QTest::addColumn<bool>("absoluteShrinks");  // the face's figures are wider than the cell
    QTest::newRow("English") << "EN" << false;
    QTest::newRow("Chinese") << "CN" << true;
  }
  void houseFiguresShareTheirColumnsSizeAndFitTheirCells() {
    QFETCH(QString, lan);
    QFETCH(bool, absoluteShrinks);
    test::MemorySettings settings;
    settings.values = {{"Lan", lan.toStdString()}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    // The PDF goes into a buffer in memory, since only the layout computed for this writer at 300
    // dpi is examined.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    // The house's texts are laid out for this writer, so font metrics taken against it match the
    // sizes that would be painted.
    const std::vector<ui::HouseText> texts = ui::houseTexts(w.workbench(), &writer);
    std::map<int, int> groupPixels;
    int figures = 0;
    for (const ui::HouseText& t : texts) {
      // Only texts with a figure group, which is zero or more, are figures. Names and captions get
      // a negative group and are skipped.
      const int group = figureGroup(t.row, t.column);
      if (group < 0) continue;
      ++figures;
      const QString where = QString("(%1, %2) \"%3\"").arg(t.row).arg(t.column).arg(t.text);
      QVERIFY2(QFontMetricsF(t.font, &writer).horizontalAdvance(t.text) <= t.area.width(), qPrintable(where));
      // emplace keeps the size of the first text seen in a group. Every later text in that group
      // must then match it, so no figure has a size of its own.
      const int pixels = groupPixels.emplace(group, t.font.pixelSize()).first->second;
      QVERIFY2(t.font.pixelSize() == pixels, qPrintable(where + ": a size of its own"));
    }
    // Requiring more than 50 figures makes sure the checks above ran at all; an empty layout would
    // otherwise pass them.
    QVERIFY(figures > 50);
    // The absolute and relative columns are looked up through customer requirement 1's cells, and
    // at() fails loudly if either group has no figures.
    const int absolute = groupPixels.at(figureGroup(region::customerRow(1), region::kAbsoluteColumn));
    const int relative = groupPixels.at(figureGroup(region::customerRow(1), region::kRelativeColumn));
    // "22.505" shrinks its whole column where it is too wide; "0.464" fits as it is.
    QCOMPARE(absolute < relative, absoluteShrinks);
  }

  // Output > Print counts its pages on the printer's own page and resolution.
  void printedPagesAreNumberedToo() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    // The printer is set up as Output > Print would set it, then pointed at a PDF file so its
    // pages can be read back.
    QPrinter printer(QPrinter::HighResolution);
    ui::setUpPrinter(printer, w.workbench());
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = folder.filePath("printed.pdf");
    printer.setOutputFileName(pdf);
    QVERIFY(ui::paintReport(w.workbench(), printer));
    const int pages = pageCount(pdf);
    // At least three pages rather than exactly three, because the page count follows the printer's
    // page and resolution, not the PDF writer's.
    QVERIFY(pages >= 3);
    for (int page = 1; page <= pages; ++page) {
      const QString number = QString("Page %1 of %2").arg(page).arg(pages);
      QVERIFY2(pageText(pdf, page).contains(number), qPrintable(number));
    }
  }

  // "Grip force" 13.5 and "Seal life" 13.2 both show 0.012; "Tie A" and
  // "Tie B" weigh the same. Both tables of the report rank them alike.
  void closeWeightsAndTiesRankAlikeInEveryTable() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), VLQ_TEST_FAKES "/../fixtures/close-weights.vlq"));
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(w.workbench(), pdf));
    const QString text = poppler("pdftotext", {"-layout", pdf, "-"});
    // The same four names are checked under two headings: the ranking table and the robustness
    // table.
    for (const QString& heading : {QString("Technical requirements ranked"), QString("Ranking robustness")}) {
      qsizetype at = text.indexOf(heading);
      QVERIFY2(at >= 0, qPrintable(heading));
      QStringList rows;
      for (const QString& name : QStringList{"Grip force", "Seal life", "Tie A", "Tie B"}) {
        // Each search starts from the previous name's position, so the names must follow one
        // another in this order after the heading.
        const qsizetype found = text.indexOf(name, at);
        QVERIFY2(found > at, qPrintable(heading + ": " + name));
        const qsizetype lineStart = text.lastIndexOf('\n', found) + 1;
        // Takes the line from its start to the end of the name, and simplified() collapses the
        // layout's spacing. A row then reads as rank, space, name.
        rows << text.mid(lineStart, found - lineStart + name.size()).simplified();
        at = found;
      }
      // Grip force and Seal life show the same rounded weight yet get ranks 4 and 5, following the
      // unrounded 13.5 and 13.2. Tie A and Tie B share rank 6.
      QCOMPARE(rows, QStringList({"4 Grip force", "5 Seal life", "6 Tie A", "6 Tie B"}));
    }
  }

  // A long name wraps inside its own column, whole; and a heading never stays
  // behind at the foot of a page while its first row goes on to the next,
  // wherever the earlier sections leave off.
  void longNamesWrapAndHeadingsStayWithTheirFirstRows() {
    using namespace region;
    // Far wider than its column, with no space to break at, so the report has to split it inside
    // the word.
    const QString unbroken = "Supercalifragilisticexpialidociousnessofthehandleergonomicsmeasuredinnewtons";
    QString tall = "Firstrow";
    // Forty repeats make the first customer requirement's row tall enough to push the sections
    // around on the page.
    for (int n = 0; n < 40; ++n) tall += " the customer says it at length";
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    // Each count from 2 to 20 gives a different number of technical rows, so the three ranked
    // sections end at different heights. A heading is tested at many distances from the foot of
    // its page.
    for (int count = 2; count <= 20; ++count) {
      MainWindow w(settings, Clock::system().tick());
      Workbench& b = w.workbench();
      // Technical requirement 1, "Toprow ...", is the heaviest; 2 has the long unbroken name.
      b.setItemName(2, ("Toprow" + tall.mid(8)).toStdString());
      b.sheet.setText(customerRow(1), kTextColumn, tall.toStdString());
      b.sheet.setText(customerRow(1), kImportanceColumn, "10");
      // Importance 10 with relationship 9 makes technical requirement 1 the heaviest, so its
      // "Toprow" name is the first row of both technical tables.
      b.sheet.setText(customerRow(1), techColumn(1), "9");
      b.sheet.setText(customerRow(2), kTextColumn, "Quiet");
      b.sheet.setText(customerRow(2), kImportanceColumn, "1");
      for (int j = 2; j <= count; ++j) {
        // The names are given as j + 1 next to techColumn(j), the same offset the item above uses
        // for technical requirement 1.
        b.setItemName(j + 1, j == 2 ? unbroken.toStdString() : "Tech " + std::to_string(j));
        b.sheet.setText(customerRow(2), techColumn(j), "1");
      }
      // The sheet was edited directly, not through the window, so the results have to be
      // recalculated before the report reads them.
      Recalculate(b);
      const QString pdf = folder.filePath(QString("report-%1.pdf").arg(count));
      QVERIFY(ui::writeReportPdf(b, pdf));

      for (const auto& [heading, firstRow] : {std::pair<QString, QString>{"Customer requirements ranked", "Firstrow"},
                                              {"Technical requirements ranked", "Toprow"},
                                              {"Ranking robustness", "Toprow"}}) {
        // The page that holds the heading's text. A heading orphaned at the foot of a page still
        // lands here, and the check below catches it.
        const int page = pageOf(pdf, heading);
        QVERIFY2(page > 0, qPrintable(heading));
        // Its first row starts below it on the same page.
        const QList<PlacedWord> words = placedWords(pdf, page);
        const QStringList headingWords = heading.split(' ');
        double below = -1;
        // Finds the heading as consecutive words in reading order. `below` is the bottom edge of
        // its first word, and stays -1 if the heading is not found.
        for (qsizetype n = 0; n + headingWords.size() <= words.size() && below < 0; ++n) {
          bool all = true;
          for (qsizetype k = 0; k < headingWords.size(); ++k) all = all && words[n + k].text == headingWords[k];
          if (all) below = words[n].box.bottom();
        }
        bool rowFollows = false;
        // The first row must sit lower than the heading on this same page. The `below` check in
        // the assertion stops a missing heading from passing, which -1 would otherwise allow.
        for (const PlacedWord& word : words)
          rowFollows = rowFollows || (word.text == firstRow && word.box.top() > below);
        QVERIFY2(
            below >= 0 && rowFollows,
            qPrintable(QString("%1 alone at the foot of page %2 (%3 requirements)").arg(heading).arg(page).arg(count)));
      }

      // The unbroken name: its pieces, one under the other, left of the next column.
      const int page = pageOf(pdf, "Technical requirements ranked");
      const QList<PlacedWord> words = placedWords(pdf, page);
      double nextColumn = 0;
      for (const PlacedWord& word : words)
        if (word.text == "Direction") nextColumn = word.box.left();
      QVERIFY(nextColumn > 0);
      QString whole;
      // Collects the pieces from the first word starting with "Supercali" until their combined
      // length reaches the whole name. Every piece must end left of the next column.
      for (qsizetype n = 0; n < words.size() && whole.size() < unbroken.size(); ++n) {
        if (whole.isEmpty() && !words[n].text.startsWith("Supercali")) continue;
        whole += words[n].text;
        QVERIFY2(words[n].box.right() < nextColumn,
                 qPrintable(QString("%1 (%2 requirements)").arg(words[n].text).arg(count)));
      }
      // The concatenated pieces must equal the name exactly, so nothing is lost or duplicated when
      // it wraps.
      QCOMPARE(whole, unbroken);
    }
  }

  // The sample's four customer requirements compared in five of their six
  // pairs: the table of judgements, the weights beside the sheet's
  // importances, and the consistency, after the ranking robustness.
  void pairwiseJudgementsHaveASectionWithTheirFigures_data() {
    QTest::addColumn<QString>("lan");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("lines");  // after the heading, in this order, each a whole line
    // The first four lines are the judgement rows. The uncompared pair 2 and 4 leaves row 2 and
    // row 4 one entry short. The last four lines are the second table, where each weight stands
    // beside figures from the sheet.
    const QStringList figures{"1 Hot coffee 1 3 5 7",        "2 Tastes \"rich\" 1/3 1 3",
                              "3 Quick, simple 1/5 1/3 1 3", "4 大容量 1/7 1/3 1",
                              "1 Hot coffee 0.567 10 9",     "2 Tastes \"rich\" 0.258 4.5 7",
                              "3 Quick, simple 0.119 2.1 5", "4 大容量 0.057 1 3"};
    // Three texts bound the section: `before` must come earlier in the report, `heading` opens the
    // section, and `after` is searched from the heading on to close it.
    QTest::newRow("English") << "EN"
                             << "Ranking robustness"
                             << "Importance by pairwise comparison"
                             << "Evaluation charts"
                             << QStringList{"No. Customer requirement 1 2 3 4"} + figures +
                                    QStringList{"Consistency ratio CR = 0.043 (consistent), 5 of 6 pairs compared"};
    QTest::newRow("Chinese") << "CN"
                             << "排序稳健性"
                             << "两两比较定重要度"
                             << "评估图表"
                             << QStringList{"序号 客户需求 1 2 3 4"} + figures +
                                    QStringList{"一致性比率 CR = 0.043（一致），已比较 5/6 对"};
  }
  void pairwiseJudgementsHaveASectionWithTheirFigures() {
    QFETCH(QString, lan);
    QFETCH(QString, before);
    QFETCH(QString, heading);
    QFETCH(QString, after);
    QFETCH(QStringList, lines);
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", lan.toStdString()}};
    MainWindow w(settings, Clock::system().tick());
    Workbench& b = w.workbench();
    QVERIFY(openDocumentAt(b, kSample.toStdString()));
    // Five of the six pairs among requirements 1 to 4. The pair 2 and 4 is left out, which gives
    // "5 of 6 pairs compared". Each set() must be accepted.
    for (const auto& [i, j, k] : {std::tuple{1, 2, 3}, {1, 3, 5}, {1, 4, 7}, {2, 3, 3}, {3, 4, 3}})
      QVERIFY(b.pairwise.set(i, j, Judgement::times(k)));
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(b, pdf));

    const QString text = poppler("pdftotext", {"-layout", pdf, "-"});
    const qsizetype start = text.indexOf(heading);
    QVERIFY2(start > text.indexOf(before) && text.indexOf(before) >= 0, qPrintable(text));
    const qsizetype end = text.indexOf(after, start);
    QVERIFY(end > start);
    QStringList section;
    // simplified() turns each laid-out line into single-spaced words, so an expected line can be
    // matched whole with indexOf.
    for (const QString& line : text.mid(start, end - start).split('\n')) section << line.simplified();
    qsizetype at = 0;
    // Each expected line must match a whole line at or after the previous match. This enforces the
    // order while still allowing other lines, such as blank ones, in between.
    for (const QString& line : lines) {
      const qsizetype found = section.indexOf(line, at);
      QVERIFY2(found >= at, qPrintable(line + "\n---\n" + section.join('\n')));
      at = found + 1;
    }
  }

  void noJudgementsNoPairwiseSection() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    QVERIFY(w.workbench().pairwise.empty());
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(w.workbench(), pdf));
    const QString text = poppler("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.contains("Ranking robustness"));
    // The section heading itself contains "pairwise" in lower case, so this check covers the
    // heading as well as the consistency line.
    for (const QString& word : {"pairwise", "Consistency ratio"}) QVERIFY2(!text.contains(word), qPrintable(word));
  }

  // All fifteen requirements compared: every column of the table, the widest
  // judgements ("1/9") included, stays within the page's right margin.
  void aFullComparisonTableStaysWithinThePage() {
    using namespace region;
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    Workbench& b = w.workbench();
    for (int i = 1; i <= kPairwiseRequirementCount; ++i) {
      b.sheet.setText(customerRow(i), kTextColumn, "Requirement " + std::to_string(i) + " named at some length");
      // Every pair i < j is judged 1/9, so the widest judgement fills the whole upper triangle of
      // the table.
      for (int j = i + 1; j <= kPairwiseRequirementCount; ++j) QVERIFY(b.pairwise.set(i, j, Judgement::fraction(9)));
    }
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(b, pdf));
    const int page = pageOf(pdf, "Importance by pairwise comparison");
    QVERIFY(page > 0);
    const QString layout =
        poppler("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // The expected last row: its number and name, the reciprocals of its 1/9 judgements against
    // every earlier requirement, then 1 on the diagonal.
    QStringList last{"15", "Requirement", "15", "named", "at", "some", "length"};
    for (int j = 1; j < kPairwiseRequirementCount; ++j) last << "9";
    last << "1";
    // The words are joined with \s+, so the row matches however wide the layout's spacing is.
    QVERIFY2(layout.contains(QRegularExpression(last.join("\\s+"))), qPrintable(layout));
    // The paper is A4 across, 12 mm margins: the text ends 34 points from the right edge.
    const double rightMargin = 841.89 - 12 / 25.4 * 72;
    for (const PlacedWord& word : placedWords(pdf, page))
      QVERIFY2(word.box.right() <= rightMargin + 0.5, qPrintable(word.text));
  }

  void theHouseFillsTheFirstOfSeveralLandscapePages() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    const QString pdf = folder.filePath("report.pdf");
    QVERIFY(ui::writeReportPdf(w.workbench(), pdf));

    const QString info = poppler("pdfinfo", {pdf});
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\b")), qPrintable(info));
    // 842 by 595 points, width first, is A4 lying on its side.
    QVERIFY2(info.contains("842 x 595 pts (A4)"), qPrintable(info));
    // Page 1 is the house: captions, names, inputs and results of the sheet.
    const QString first = poppler("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    for (const char* word : {"Direction of improvement", "Water temperature, °C", "Hot coffee", "22.505", "Alpha Co",
                             "0.917", "Strong relationship", "Realtive weights", "Design targets"})
      QVERIFY2(first.contains(QString::fromUtf8(word)), word);
    // The ranked tables must not begin on the house page.
    QVERIFY(!first.contains("ranked by relative weight"));
    // The fonts travel with the file.
    const QString fonts = poppler("pdffonts", {pdf});
    // Matches any pdffonts line whose embedded column says "no", followed by the sub and uni
    // columns, an object number and generation 0. A single such line means a font was left out of
    // the file.
    QVERIFY2(!fonts.contains(QRegularExpression("\\sno\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+0\\s*$",
                                                QRegularExpression::MultilineOption)),
             qPrintable(fonts));
  }

  void outputMenuWritesTheReportAndTheTableWhereChosen() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    for (Command c : {Command::Report, Command::Print, Command::ExportCsv}) {
      QVERIFY(w.menus().action(c)->isVisible());
      QVERIFY(w.menus().action(c)->isEnabled());
    }
    QCOMPARE(w.menus().action(Command::Report)->text(), QStringLiteral("&G. Report"));
    QCOMPARE(w.menus().action(Command::ExportCsv)->text(), QStringLiteral("&C. Export CSV"));

    // Records each request's mode and preset, and answers it with whatever `answer` holds at that
    // moment.
    std::vector<std::pair<Shell::FileMode, std::string>> asked;
    QString answer;
    test::MessageBoxAnswerer answerer;  // closes the boxes that offer to open what was written
    w.setFileChooser([&](Shell::FileMode mode, const std::string& preset) -> std::optional<std::string> {
      asked.emplace_back(mode, preset);
      return answer.toStdString();
    });
    answer = folder.filePath("chosen.pdf");
    w.menus().action(Command::Report)->trigger();
    answer = folder.filePath("chosen.csv");
    w.menus().action(Command::ExportCsv)->trigger();

    QCOMPARE(asked.size(), 2u);
    QCOMPARE(asked[0].first, Shell::FileMode::SavePdf);
    // The preset for the report is the open document's path with the PDF extension in place of the
    // project's.
    QCOMPARE(QString::fromStdString(asked[0].second), kSample.chopped(4) + ".pdf");
    QCOMPARE(asked[1].first, Shell::FileMode::SaveCsv);
    QFile pdf(folder.filePath("chosen.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    // A PDF file opens with the "%PDF-" signature.
    QVERIFY(pdf.read(5) == "%PDF-");
    QFile csv(folder.filePath("chosen.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The first line has to begin with the header of the customer requirement table.
    QVERIFY(csv.readLine().startsWith("\xEF\xBB\xBFNo.,Customer requirement,"));
    // The export dialogs filter and complete their own kind of file.
    const auto dialog = w.makeFileDialog(Shell::FileMode::SavePdf, "a.pdf");
    QCOMPARE(dialog->defaultSuffix(), QStringLiteral("pdf"));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
  }

  void printingNamesTheJobByTheFileAndRefusesADeadDevice() {
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    // The print dialog puts the job's name into the home folder as the file
    // to print to: a name, never the document's path.
    QPrinter printer;
    ui::setUpPrinter(printer, w.workbench());
    // The job is named after the document's file without its folder or extension.
    QCOMPARE(printer.docName(), QStringLiteral("report-sample"));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A device that cannot be painted on is a failure, not an empty report.
    QTemporaryDir folder;
    // The folder does not exist, so the writer has nothing it can paint on.
    QPdfWriter dead(folder.filePath("no such folder/r.pdf"));
    QVERIFY(!ui::paintReport(w.workbench(), dead));
  }

  void aReportThatCannotBeWrittenIsReported() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    test::MessageBoxAnswerer answerer;
    // No document is opened here; the report fails on the path alone, before anything is written.
    const QString target = folder.filePath("no such folder/report.pdf");
    w.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional(target.toStdString()); });
    w.menus().action(Command::Report)->trigger();
    // QTRY_COMPARE waits, spinning the event loop, until the box has come up and the answerer has
    // recorded its text.
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].contains("Failed to write the report!"), qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains(target));
    // The box carries the system's own reason for the failure after the file name.
    QVERIFY2(answerer.texts[0].contains("No such file or directory"), qPrintable(answerer.texts[0]));
    QVERIFY(!QFile::exists(target));
  }

  // After Report and Export CSV the status bar names the file, and a box
  // offers to open it in the desktop's viewer or to close.
  void aWrittenExportIsNamedAndOfferedToOpen_data() {
    QTest::addColumn<QString>("lan");
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QStringList>("buttons");
    // The command is stored as an int and cast back with Command(command) in the test.
    QTest::newRow("report") << "EN" << int(Command::Report) << "out.pdf"
                            << "Report written: " << QStringList{"Open", "Close"};
    QTest::newRow("table") << "EN" << int(Command::ExportCsv) << "out.csv"
                           << "Table written: " << QStringList{"Open", "Close"};
    QTest::newRow("report, Chinese") << "CN" << int(Command::Report) << "out.pdf"
                                     << "报告已写入：" << QStringList{"打开", "关闭"};
    QTest::newRow("table, Chinese") << "CN" << int(Command::ExportCsv) << "out.csv"
                                    << "表格已写入：" << QStringList{"打开", "关闭"};
  }
  void aWrittenExportIsNamedAndOfferedToOpen() {
    QFETCH(QString, lan);
    QFETCH(int, command);
    QFETCH(QString, file);
    QFETCH(QString, written);
    QFETCH(QStringList, buttons);
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", lan.toStdString()}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    const QString target = folder.filePath(file);
    w.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional(target.toStdString()); });
    UrlCatcher viewer;
    // Routes "file" URLs to viewer.open, so choosing Open is recorded rather than launching a
    // program.
    QDesktopServices::setUrlHandler("file", &viewer, "open");
    for (const QString& choice : buttons) {
      // Removing the target first means its existence afterwards proves this pass wrote it.
      QFile::remove(target);
      // A new clicker each pass, so `texts` and `buttons` hold only this export's box.
      BoxButtonClicker clicker(choice);
      w.menus().action(Command(command))->trigger();
      QVERIFY(QFile::exists(target));
      QCOMPARE(clicker.texts, QStringList{written + "\n" + target});
      QCOMPARE(clicker.buttons, buttons);
      // The status pane shows the same words as the box, without the line break before the path.
      QCOMPARE(w.statusPane(vlq::kSavePane).text(), written + target);
    }
    QDesktopServices::unsetUrlHandler("file");
    // Open showed the file, Close nothing.
    QCOMPARE(viewer.urls, QList<QUrl>{QUrl::fromLocalFile(target)});
  }

  // Onto the open project's own file, by whatever name, Report and Export CSV
  // write nothing and say why.
  void theOpenProjectIsNeverReplacedByItsExport() {
    QTemporaryDir folder;
    const QString project = folder.filePath("p.vlq");
    QVERIFY(QFile::copy(kSample, project));
    // The link's target is relative and resolves inside the temporary folder, so both names reach
    // the same file.
    QVERIFY(QFile::link("p.vlq", folder.filePath("link.vlq")));
    // The project's bytes are read before anything runs, so each refusal can be checked byte for
    // byte.
    const QByteArray bytes = [&] {
      QFile f(project);
      return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), project.toStdString()));
    QString answer;
    w.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional(answer.toStdString()); });
    test::MessageBoxAnswerer answerer;
    for (Command c : {Command::Report, Command::ExportCsv}) {
      // Three spellings of the one open project: its path, the path through "./", and the symbolic
      // link.
      for (const QString& name : {project, folder.filePath("./p.vlq"), folder.filePath("link.vlq")}) {
        answer = name;
        answerer.texts.clear();
        w.menus().action(c)->trigger();
        QCOMPARE(answerer.texts, QStringList{"The output is the project's own file and would replace it: \n" + name});
        QFile f(project);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bytes);
      }
    }
  }

  // Report, Print and Export CSV write nothing from a value that breaks its
  // rule: the rule's box names the cell, and no file or print dialog opens.
  void exportsRefuseInputsThatBreakARule() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    QVERIFY(openDocumentAt(w.workbench(), kSample.toStdString()));
    int fileDialogs = 0;
    w.setFileChooser([&](Shell::FileMode, const std::string&) {
      ++fileDialogs;
      return std::optional(folder.filePath("out").toStdString());
    });
    int otherDialogs = 0;  // a print dialog, which must not come up
    QTimer closer;
    // Any modal dialog other than a message box, such as a print dialog, is counted and rejected.
    // This keeps a wrong dialog from hanging the test while making it visible in the final count.
    connect(&closer, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (dialog && !qobject_cast<QMessageBox*>(dialog)) {
        ++otherDialogs;
        dialog->reject();
      }
    });
    closer.start(10);
    test::MessageBoxAnswerer answerer;
    using namespace region;
    struct Case {
      int row, column;
      const char* value;
      const char* cell;
      Rule rule;
    };
    // Each case breaks one rule in one cell. Both 0 and 11 break the importance rule, and a word
    // breaks the rating rule just as an out-of-range number does.
    const Case cases[] = {
        {customerRow(2), kImportanceColumn, "0", "Importance, customer requirement 2", Rule::Importance},
        {customerRow(2), kImportanceColumn, "11", "Importance, customer requirement 2", Rule::Importance},
        {customerRow(5), kSalesPointColumn, "1.4", "Sales point, customer requirement 5", Rule::SalesPoint},
        {customerRow(1), ratingColumn(2), "6", "Competitor B, customer requirement 1", Rule::Rating},
        {customerRow(3), techColumn(4), "2", "Technical requirement 4, customer requirement 3", Rule::Relationship},
        {customerRow(1), ratingColumn(4), "high", "Customer targets, customer requirement 1", Rule::Rating},
    };
    Sheet& sheet = w.workbench().sheet;
    for (const Case& c : cases) {
      const std::string before = sheet.text(c.row, c.column);
      sheet.setText(c.row, c.column, c.value);
      for (Command command : {Command::Report, Command::Print, Command::ExportCsv}) {
        answerer.texts.clear();
        w.menus().action(command)->trigger();
        // Exactly one box for each command: the cell's caption, a colon, a line break, and the
        // rule's message in English.
        QCOMPARE(answerer.texts, QStringList{QString(c.cell) + ":\n" +
                                             QString::fromUtf8(translate(ruleMessage(c.rule), Language::English))});
      }
      QCOMPARE(sheet.text(c.row, c.column), std::string(c.value));  // the value typed stays for the user to mend
      // The cell is restored before the next case, so only one rule is broken at a time.
      sheet.setText(c.row, c.column, before);
    }
    QCOMPARE(fileDialogs, 0);
    QCOMPARE(otherDialogs, 0);
    // The chooser was never reached, so the folder must still be empty; no export wrote a file.
    QVERIFY(QDir(folder.path()).isEmpty());
  }
};

// Creates the application and runs every private slot as a test, with each _data slot supplying
// the rows of the test that shares its name.
QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
