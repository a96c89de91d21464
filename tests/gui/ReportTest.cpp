// Output > Report, Export CSV and the PDF they write, read back with
// poppler's tools as a reader of the file would see it.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "document/DocumentCommands.h"
#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "ui/MainWindow.h"
#include "ui/ReportCommands.h"
#include "ui/ReportWriter.h"

using namespace vlq;
using vlq::ui::Command;
using vlq::ui::MainWindow;

namespace {

const QString kSample = QStringLiteral(VLQ_TEST_FAKES "/../fixtures/report-sample.vlq");

// Standard output of a poppler tool, which must succeed.
QString poppler(const QString& tool, const QStringList& arguments) {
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
  QList<qsizetype> found;
  for (const QString& w : words) found << text.indexOf(w, from);
  return found;
}

}  // namespace

class ReportTest : public QObject {
  Q_OBJECT

 private slots:
  void rankingsReadInRankOrderWithTheirWeights_data() {
    QTest::addColumn<QString>("lan");
    QTest::addColumn<QString>("technicalHeading");
    QTest::addColumn<QString>("customerHeading");
    QTest::addColumn<QStringList>("words");  // after their heading, in this order
    QTest::addColumn<QStringList>("alsoThere");
    const QStringList technical{"Water temperature, °C", "0.285", "Brew time", "0.275", "加热功率", "0.254",
                                "Boiler volume",         "0.113", "Pump pressure", "0.074"};
    QTest::newRow("English") << "EN" << "Technical requirements ranked by relative weight"
                             << "Customer requirements ranked by relative weight" << technical
                             << QStringList{"House of Quality report", "Project file: report-sample.vlq",
                                            "Program version: v3.3", "Positive correlation (2)",
                                            "Brew time * Pump pressure", "Pilot line review", "试产评审",
                                            "Customer satisfaction", "Technical evaluation", "Ranking robustness",
                                            "The top 3 stay the top 3 in 100 % of trials"};
    QTest::newRow("Chinese") << "CN" << "技术需求（按相对权重排序）" << "客户需求（按相对权重排序）" << technical
                             << QStringList{"质量屋报告", "项目文件：report-sample.vlq", "程序版本：v3.3",
                                            "正相关（2）", "负相关（1）", "备忘", "改进方向", "相对权重", "排序稳健性"};
  }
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
    const qsizetype technical = text.indexOf(technicalHeading);
    QVERIFY2(technical >= 0, qPrintable(text));
    const QList<qsizetype> at = positions(text, words, technical);
    for (qsizetype n = 0; n < at.size(); ++n) {
      QVERIFY2(at[n] >= 0, qPrintable(words[n]));
      if (n > 0) QVERIFY2(at[n] > at[n - 1], qPrintable(words[n - 1] + " before " + words[n]));
    }
    // The customer requirements, "大容量" included: a CJK word reads back as typed.
    const qsizetype customer = text.indexOf(customerHeading);
    QVERIFY(customer > technical);
    const QList<qsizetype> names =
        positions(text, {"Hot coffee", "0.464", "Quick, simple", "0.309", "Tastes \"rich\"", "0.144", "大容量", "0.082"},
                  customer);
    for (qsizetype n = 1; n < names.size(); ++n) QVERIFY(names[n] > names[n - 1] && names[n - 1] >= 0);
    for (const QString& word : alsoThere) QVERIFY2(text.contains(word), qPrintable(word));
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
    QVERIFY2(info.contains("842 x 595 pts (A4)"), qPrintable(info));
    // Page 1 is the house: captions, names, inputs and results of the sheet.
    const QString first = poppler("pdftotext", {"-f", "1", "-l", "1", pdf, "-"});
    for (const char* word : {"Direction of improvement", "Water temperature, °C", "Hot coffee", "22.505",
                             "Alpha Co", "0.917", "Strong relationship", "Realtive weights", "Design targets"})
      QVERIFY2(first.contains(QString::fromUtf8(word)), word);
    QVERIFY(!first.contains("ranked by relative weight"));
    // The fonts travel with the file.
    const QString fonts = poppler("pdffonts", {pdf});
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

    std::vector<std::pair<Shell::FileMode, std::string>> asked;
    QString answer;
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
    QCOMPARE(QString::fromStdString(asked[0].second), kSample.chopped(4) + ".pdf");
    QCOMPARE(asked[1].first, Shell::FileMode::SaveCsv);
    QFile pdf(folder.filePath("chosen.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
    QFile csv(folder.filePath("chosen.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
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
    QCOMPARE(printer.docName(), QStringLiteral("report-sample"));
    QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
    // A device that cannot be painted on is a failure, not an empty report.
    QTemporaryDir folder;
    QPdfWriter dead(folder.filePath("no such folder/r.pdf"));
    QVERIFY(!ui::paintReport(w.workbench(), dead));
  }

  void aReportThatCannotBeWrittenIsReported() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    test::MessageBoxAnswerer answerer;
    const QString target = folder.filePath("no such folder/report.pdf");
    w.setFileChooser([&](Shell::FileMode, const std::string&) { return std::optional(target.toStdString()); });
    w.menus().action(Command::Report)->trigger();
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].contains("Failed to write the report!"), qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains(target));
    QVERIFY(!QFile::exists(target));
  }
};

QTEST_MAIN(ReportTest)
#include "ReportTest.moc"
