// The program's arguments: the exports run as a separate process without a
// display, and opening a project named at start-up.

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "ui/CommandLine.h"
#include "ui/MainWindow.h"

using namespace vlq;
using vlq::ui::MainWindow;

namespace {

const QString kSample = QStringLiteral(VLQ_TEST_FAKES "/../fixtures/report-sample.vlq");

struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// The program run with `arguments` and no display at all.
Outcome runProgram(const QStringList& arguments, const QString& folder) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  environment.insert("XDG_RUNTIME_DIR", folder);  // else Qt warns that it is unset
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(folder);
  process.start(QStringLiteral(VLQ_PROGRAM), arguments);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()), QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void bothExportsWriteTheirFileWithoutADisplay() {
    QTemporaryDir folder;
    const QString dir = folder.path();
    Outcome pdf = runProgram({"--export-pdf", "out.pdf", kSample}, dir);
    QCOMPARE(pdf.exitCode, 0);
    QCOMPARE(pdf.err, QString());
    QFile report(folder.filePath("out.pdf"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(report.read(5) == "%PDF-");

    Outcome cn = runProgram({"--lang", "cn", "--export-pdf", "cn.pdf", kSample}, dir);
    QCOMPARE(cn.exitCode, 0);
    QProcess text;
    text.start("pdftotext", {folder.filePath("cn.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("质量屋报告")));

    Outcome csv = runProgram({"--export-csv", "out.csv", kSample}, dir);
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(csv.err, QString());
    // A spreadsheet's reader: Python's csv module gives the fields back, the
    // quoted and the Chinese ones as typed.
    QProcess reader;
    reader.start("python3", {"-c",
                             "import csv, sys\n"
                             "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')))\n"
                             "print(rows[0][3]); print(rows[3][1]); print(rows[5][1]); print(rows[17][2])\n",
                             folder.filePath("out.csv")});
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(reader.readAllStandardOutput()).split('\n'),
             (QStringList{"Water temperature, °C", "Tastes \"rich\"", "大容量", "加热功率", ""}));
  }

  void nextPhaseWritesAProjectWithoutADisplay() {
    QTemporaryDir folder;
    const QString dir = folder.path();
    Outcome made = runProgram({"--next-phase", "next.vlq", kSample}, dir);
    QCOMPARE(made.exitCode, 0);
    QCOMPARE(made.err, QString());
    QFile next(folder.filePath("next.vlq"));
    QVERIFY(next.open(QIODevice::ReadOnly));
    const QByteArray bytes = next.readAll();
    QVERIFY(bytes.contains("[Velquor(VLQ)]\r\n"));
    QVERIFY(bytes.contains("\r\nCI1=10\r\n"));
    QVERIFY(bytes.contains("Content=Previous phase: "));

    // A project without weights is refused, and nothing is written.
    QFile plain(folder.filePath("plain.vlq"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("[Velquor(VLQ)]\r\nT1=Mass\r\nC1T1=9\r\n");
    plain.close();
    Outcome refused = runProgram({"--next-phase", "none.vlq", "plain.vlq"}, dir);
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err, "velquor: " + folder.filePath("plain.vlq") +
                              " The technical relative weights are not computed yet: please input the importances "
                              "and the relationships first.\n");
    QVERIFY(!QFile::exists(folder.filePath("none.vlq")));
  }

  void failuresEndWithOneLineAndTheirCode_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--export-xls", "a", kSample} << 1 << "Unknown option 'export-xls'.";
    QTest::newRow("export without its file") << QStringList{"--export-pdf"} << 1 << "Missing value after '--export-pdf'.";
    QTest::newRow("export without a project")
        << QStringList{"--export-csv", "out.csv"} << 1 << "Name the project to export: --export-csv out.csv FILE.vlq";
    QTest::newRow("two projects") << QStringList{"--export-csv", "out.csv", kSample, kSample} << 1
                                  << "Only one project can be named.";
    QTest::newRow("two exports") << QStringList{"--export-csv", "a.csv", "--export-pdf", "a.pdf", kSample} << 1
                                 << "Only one export at a time.";
    QTest::newRow("unknown language") << QStringList{"--lang", "fr", "--export-csv", "a.csv", kSample} << 1
                                      << "Unknown language (en or cn): fr";
    QTest::newRow("missing project") << QStringList{"--export-pdf", "a.pdf", "missing.vlq"} << 2
                                     << "Failed to open! %1/missing.vlq";
    QTest::newRow("not a project") << QStringList{"--export-csv", "a.csv", "plain.txt"} << 2
                                   << "Failed to open! %1/plain.txt This file is not a project file.";
    QTest::newRow("Chinese message") << QStringList{"--lang", "cn", "--export-csv", "a.csv", "missing.vlq"} << 2
                                     << "打开失败！ %1/missing.vlq";
    QTest::newRow("PDF not writable") << QStringList{"--export-pdf", "no/such/folder.pdf", kSample} << 3
                                      << "Failed to write the report! no/such/folder.pdf";
    QTest::newRow("CSV not writable") << QStringList{"--export-csv", ".", kSample} << 3
                                      << "Failed to export the table! .";
  }
  void failuresEndWithOneLineAndTheirCode() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QFile plain(folder.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("just some text\n");
    plain.close();
    const Outcome o = runProgram(arguments, folder.path());
    QCOMPARE(o.exitCode, exitCode);
    QCOMPARE(o.err, "velquor: " + message.replace("%1", folder.path()) + "\n");
    QCOMPARE(o.out, QString());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"plain.txt"});
  }

  void helpAndVersionNeedNoDisplay() {
    QTemporaryDir folder;
    const Outcome version = runProgram({"--version"}, folder.path());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("velquor v3.3\n"));
    const Outcome help = runProgram({"--help"}, folder.path());
    QCOMPARE(help.exitCode, 0);
    for (const char* part : {"--export-pdf <OUT.pdf>", "--export-csv <OUT.csv>", "--lang <en|cn>", "FILE.vlq",
                             "--version", "--help"})
      QVERIFY2(help.out.contains(part), part);
    const Outcome chinese = runProgram({"--lang", "cn", "--help"}, folder.path());
    QVERIFY(chinese.out.contains(QStringLiteral("导出语言：en 或 cn。")));
  }

  void aProjectNamedAtStartUpIsOpenedInTheWindow() {
    const ui::StartRequest request = ui::handleCommandLine({"velquor", kSample});
    QVERIFY(!request.finished);
    QCOMPARE(request.openPath, QFileInfo(kSample).absoluteFilePath());
    QVERIFY(!ui::handleCommandLine({"velquor"}).finished);
    QCOMPARE(ui::handleCommandLine({"velquor"}).openPath, QString());

    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    w.show();
    ui::openAtStartUp(w, request.openPath);
    QTRY_VERIFY(w.windowTitle().contains("report-sample.vlq"));
    QCOMPARE(QString::fromStdString(w.workbench().currentPath), request.openPath);
    QCOMPARE(w.workbench().sheet.text(7, 0), std::string("Hot coffee"));
    QCOMPARE(w.workbench().sheet.text(23, 21), std::string("0.285"));  // recalculated
  }

  void aProjectThatCannotBeOpenedAtStartUpIsReportedAsOpenReportsIt() {
    QTemporaryDir folder;
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    w.show();
    const QString title = w.windowTitle();
    test::MessageBoxAnswerer answerer;
    const QString missing = folder.filePath("gone.vlq");
    ui::openAtStartUp(w, missing);
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].startsWith("Failed to open!"), qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains(missing));
    QCOMPARE(answerer.owners[0], &w);
    QCOMPARE(w.windowTitle(), title);
  }
};

QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
