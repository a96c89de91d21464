// The program's arguments: the exports run as a separate process without a
// display (their failures, paths and refusals), and opening a project named at
// start-up.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>

#include "fakes/FakeShell.h"
#include "fakes/MessageBoxAnswerer.h"
#include "sheet/InputRules.h"
#include "ui/CommandLine.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"

using namespace vlq;
using vlq::ui::MainWindow;

namespace {

// The sample project is found through the VLQ_TEST_FAKES path given at build time; tests pass it
// as an argument or copy its bytes into a temporary folder.
const QString kSample = QStringLiteral(VLQ_TEST_FAKES "/../fixtures/report-sample.vlq");

// One finished run: exitCode stays -1 when the run timed out or crashed; out and err hold its two
// streams decoded as local 8-bit text.
struct Outcome {
  int exitCode = -1;
  QString out;
  QString err;
};

// The program, or a shell script that runs it as "$V", with no display at all.
Outcome runProgram(const QStringList& arguments, const QString& folder, const QString& script = {}) {
  // Runs synchronously and collects the streams only after the process has ended.
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("V", QStringLiteral(VLQ_PROGRAM));
  // With every display variable removed, an export can succeed only if it never needs a window or
  // a display server.
  environment.remove("DISPLAY");
  environment.remove("WAYLAND_DISPLAY");
  environment.remove("QT_QPA_PLATFORM");
  // Unset, Qt has a note to print about it: the program keeps it off standard error.
  environment.remove("XDG_RUNTIME_DIR");
  process.setProcessEnvironment(environment);
  // Relative names among the arguments, such as out.pdf, resolve against `folder`.
  process.setWorkingDirectory(folder);
  if (script.isEmpty()) {
    process.start(QStringLiteral(VLQ_PROGRAM), arguments);
  } else {
    // With sh -c, the word after the script becomes $0 and the arguments follow as $1 onward, so a
    // script can hand them on with "$@".
    process.start(QStringLiteral("sh"), QStringList{"-c", script, "sh"} + arguments);
  }
  // A run still going after 60 seconds gives a default Outcome with exit code -1 and empty
  // streams, which fails any comparison against a real code.
  if (!process.waitForFinished(60000)) return {};
  // A process ended by a signal also maps to -1, so a crash never passes as exit code 0.
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          QString::fromLocal8Bit(process.readAllStandardOutput()),
          QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // A missing or unreadable file reads as an empty array, which differs from any non-empty content
  // it is compared with.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A failed QVERIFY returns from this helper only; the calling test still fails, and its later
  // checks show what was not written.
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// The sample with the value of `key` replaced.
QByteArray sampleWith(const QString& key, const QString& value) {
  // Latin-1 maps each byte to one character and back again, so the sample's non-ASCII bytes
  // survive unchanged.
  QString text = QString::fromLatin1(fileBytes(kSample));  // byte for byte; only ASCII changes
  // The key must follow a CRLF, so the pattern never matches inside a longer key ending in the
  // same letters; the value runs up to the next carriage return.
  const QRegularExpression line("(\\r\\n" + key + "=)[^\\r]*");
  // An empty result tells the caller the key is not in the sample.
  if (!text.contains(line)) return {};
  // \1 keeps the line break, the key and its equals sign, so only the value is replaced, e.g. the
  // SP5 line becomes "SP5=1.4".
  text.replace(line, "\\1" + value);
  return text.toLatin1();
}

// The three options that write an output; the table-driven tests loop over all of them so each
// refusal holds for every export.
const QStringList kExports{"--export-pdf", "--export-csv", "--next-phase"};

}  // namespace

// Each private slot runs as a test case; a slot ending in _data fills a table, and the slot of the
// same name runs once per row.
class CommandLineTest : public QObject {
  Q_OBJECT

 private slots:
  void bothExportsWriteTheirFileWithoutADisplay() {
    QTemporaryDir folder;
    const QString dir = folder.path();
    // The output name is relative, so the file lands in the temporary folder set as the working
    // directory.
    Outcome pdf = runProgram({"--export-pdf", "out.pdf", kSample}, dir);
    QCOMPARE(pdf.exitCode, 0);
    // An empty standard error means not even a warning about the missing display was printed.
    QCOMPARE(pdf.err, QString());
    QFile report(folder.filePath("out.pdf"));
    QVERIFY(report.open(QIODevice::ReadOnly));
    // Every PDF file starts with the "%PDF-" header.
    QVERIFY(report.read(5) == "%PDF-");

    Outcome cn = runProgram({"--lang", "cn", "--export-pdf", "cn.pdf", kSample}, dir);
    QCOMPARE(cn.exitCode, 0);
    QProcess text;
    // pdftotext with "-" writes the extracted text to standard output, so the check sees the
    // Chinese title as characters in the PDF's text.
    text.start("pdftotext", {folder.filePath("cn.pdf"), "-"});
    QVERIFY(text.waitForFinished());
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("质量屋报告")));

    Outcome csv = runProgram({"--export-csv", "out.csv", kSample}, dir);
    QCOMPARE(csv.exitCode, 0);
    QCOMPARE(csv.err, QString());
    // A spreadsheet's reader: Python's csv module gives the fields back, the
    // quoted and the Chinese ones as typed.
    QProcess reader;
    // utf-8-sig drops a leading byte order mark if there is one, and newline='' lets the csv
    // module read line breaks inside quoted fields.
    reader.start("python3", {"-c",
                             "import csv, sys\n"
                             "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline='')))\n"
                             "print(rows[0][3]); print(rows[3][1]); print(rows[5][1]); print(rows[17][2])\n",
                             folder.filePath("out.csv")});
    QVERIFY(reader.waitForFinished());
    QCOMPARE(reader.exitCode(), 0);
    // The newline after the last print leaves an empty string at the end of the split.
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
    // The section header with its CRLF line end is what a written project carries.
    QVERIFY(bytes.contains("[Velquor(VLQ)]\r\n"));
    QVERIFY(bytes.contains("\r\nCI1=10\r\n"));
    QVERIFY(bytes.contains("Content=Previous phase: "));

    // A project without weights is refused, and nothing is written.
    QFile plain(folder.filePath("plain.vlq"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // A caption and one relationship but no importances, so the technical weights cannot be
    // computed.
    plain.write("[Velquor(VLQ)]\r\nT1=Mass\r\nC1T1=9\r\n");
    plain.close();
    Outcome refused = runProgram({"--next-phase", "none.vlq", "plain.vlq"}, dir);
    // A refused project exits with 1, the code of the usage errors; unreadable input gives 2 and
    // an unwritable output 3, as the table below shows.
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.err, "velquor: " + folder.filePath("plain.vlq") +
                              " The technical relative weights are not computed yet: please input the importances "
                              "and the relationships first.\n");
    // The refusal comes before any writing, so the output file never appears.
    QVERIFY(!QFile::exists(folder.filePath("none.vlq")));
  }

  void failuresEndWithOneLineAndTheirCode_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // Each row holds the arguments, the exit code and the message after the "velquor: " prefix: 1
    // for the arguments themselves, 2 for an input that cannot be read, 3 for an output that
    // cannot be written.
    QTest::newRow("unknown option") << QStringList{"--export-xls", "a", kSample} << 1 << "Unknown option 'export-xls'.";
    QTest::newRow("export without its file")
        << QStringList{"--export-pdf"} << 1 << "Missing value after '--export-pdf'.";
    QTest::newRow("export without a project")
        << QStringList{"--export-csv", "out.csv"} << 1 << "Name the project to export: --export-csv out.csv FILE.vlq";
    QTest::newRow("two projects") << QStringList{"--export-csv", "out.csv", kSample, kSample} << 1
                                  << "Only one project can be named.";
    QTest::newRow("two exports") << QStringList{"--export-csv", "a.csv", "--export-pdf", "a.pdf", kSample} << 1
                                 << "Only one export at a time.";
    QTest::newRow("unknown language") << QStringList{"--lang", "fr", "--export-csv", "a.csv", kSample} << 1
                                      << "Unknown language (en or cn): fr";
    // The name is relative, so it is looked up in the row's fresh temporary folder, where it does
    // not exist.
    QTest::newRow("missing project") << QStringList{"--export-pdf", "a.pdf", "missing.vlq"} << 2
                                     << "cannot read missing.vlq: No such file or directory";
    QTest::newRow("next phase of a missing project") << QStringList{"--next-phase", "a.vlq", "missing.vlq"} << 2
                                                     << "cannot read missing.vlq: No such file or directory";
    QTest::newRow("a folder as the project")
        << QStringList{"--export-csv", "a.csv", "."} << 2 << "cannot read .: Is a directory";
    // plain.txt is written into the folder by the test slot before each run, so it exists but is
    // no project.
    QTest::newRow("not a project") << QStringList{"--export-csv", "a.csv", "plain.txt"} << 2
                                   << "cannot read plain.txt: This file is not a project file.";
    // Only the program's own words are translated; the system's error text stays as the system
    // gives it.
    QTest::newRow("Chinese message") << QStringList{"--lang", "cn", "--export-csv", "a.csv", "missing.vlq"} << 2
                                     << "无法读取 missing.vlq: No such file or directory";
    QTest::newRow("PDF not writable") << QStringList{"--export-pdf", "no/such/folder.pdf", kSample} << 3
                                      << "cannot write no/such/folder.pdf: No such file or directory";
    // "." is the working folder itself, so the CSV cannot be written there.
    QTest::newRow("CSV not writable") << QStringList{"--export-csv", ".", kSample} << 3
                                      << "cannot write .: Is a directory";
    QTest::newRow("Chinese output message")
        << QStringList{"--lang", "cn", "--export-csv", ".", kSample} << 3 << "无法写入 .: Is a directory";
  }
  void failuresEndWithOneLineAndTheirCode() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir folder;
    // Every row gets the same file, so the folder listing at the end can expect exactly this one
    // name.
    QFile plain(folder.filePath("plain.txt"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("just some text\n");
    plain.close();
    const Outcome o = runProgram(arguments, folder.path());
    QCOMPARE(o.exitCode, exitCode);
    // The whole of standard error must be the prefix, the message and a single newline.
    QCOMPARE(o.err, "velquor: " + message.replace("%1", folder.path()) + "\n");
    QCOMPARE(o.out, QString());
    // A failed run leaves nothing behind: the folder still holds only plain.txt.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"plain.txt"});
  }

  void helpAndVersionNeedNoDisplay() {
    QTemporaryDir folder;
    // Neither option needs a project or a display.
    const Outcome version = runProgram({"--version"}, folder.path());
    QCOMPARE(version.exitCode, 0);
    QCOMPARE(version.out, QStringLiteral("velquor v3.3\n"));
    const Outcome help = runProgram({"--help"}, folder.path());
    QCOMPARE(help.exitCode, 0);
    for (const char* part :
         {"--export-pdf <OUT.pdf>", "--export-csv <OUT.csv>", "--lang <en|cn>", "FILE.vlq", "--version", "--help"})
      QVERIFY2(help.out.contains(part), part);
    // Each language throughout: its headings and the descriptions of the
    // options the parser brings, none of the other language's.
    const struct {
      const char* lang;
      QStringList parts;
      QStringList foreign;
    } languages[] = {
        {"en",
         {"Usage: ", "Options:", "Arguments:", "Displays version information.", "Language of the export: en or cn."},
         {"用法", "选项", "显示"}},
        {"cn",
         {"用法：", "[选项] FILE.vlq", "选项：", "参数：", "显示命令行选项的帮助。", "显示版本信息。",
          "导出语言：en 或 cn。"},
         {"Usage", "Options", "Arguments", "Displays", "Writes"}},
    };
    for (const auto& l : languages) {
      // --lang placed before --help chooses the language of the help text itself.
      const Outcome o = runProgram({"--lang", l.lang, "--help"}, folder.path());
      QCOMPARE(o.exitCode, 0);
      for (const QString& part : l.parts) QVERIFY2(o.out.contains(part), qPrintable(l.lang + (" " + part)));
      for (const QString& part : l.foreign) QVERIFY2(!o.out.contains(part), qPrintable(l.lang + (" " + part)));
    }
    // --help lists --help-all: the same help with Qt's own options, and no window even where a display is.
    QVERIFY(help.out.contains("--help-all"));
    // Asked here in the test's own process with an argument list, program name first, as argv
    // would give it.
    QVERIFY(ui::runsWithoutWindow({"velquor", "--help-all"}));
    const Outcome all = runProgram({"--help-all"}, folder.path());
    QCOMPARE(all.exitCode, 0);
    QCOMPARE(all.err, QString());
    // -platform is one of Qt's own options, so finding it shows the full list was printed.
    for (const char* part : {"--export-pdf <OUT.pdf>", "--next-phase <OUT.vlq>", "-platform"})
      QVERIFY2(all.out.contains(part), part);
  }

  // Every export, onto every kind of output that must not be replaced or
  // cannot be written: one line, its exit code, and nothing changed.
  void outputsThatCannotBeWrittenChangeNothing_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("out");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // The refusal names the output exactly as it was given, whichever way it reaches the project's
    // file.
    const QString same = "The output is the project's own file and would replace it: ";
    for (const QString& option : kExports) {
      // Each row is named after the option and the case, e.g. "--export-pdf a folder", and starts
      // with the option column.
      const auto row = [&](const char* name) -> QTestData& {
        return QTest::addRow("%s %s", qPrintable(option), name) << option;
      };
      row("the project by its name") << "p.vlq" << 1 << same + "p.vlq";
      // These names and the two links reach p.vlq by other spellings, so the refusal cannot rest
      // on comparing the names alone.
      row("the project as ./") << "./p.vlq" << 1 << same + "./p.vlq";
      row("a symbolic link to the project") << "link.vlq" << 1 << same + "link.vlq";
      row("a hard link to the project") << "hard.vlq" << 1 << same + "hard.vlq";
      // Opening a FIFO for writing would wait for a reader; the program refuses it as not a
      // regular file instead.
      row("a named pipe") << "pipe" << 3 << "cannot write pipe: Not a regular file";
      row("a folder") << "folder" << 3 << "cannot write folder: Is a directory";
      row("a missing folder") << "none/out" << 3 << "cannot write none/out: No such file or directory";
      // The disk fills up half-way (a file size limit): the old file stays as it was.
      row("an old file, the disk full") << "old" << 3 << "cannot write old: File too large";
    }
  }
  void outputsThatCannotBeWrittenChangeNothing() {
    QFETCH(QString, option);
    QFETCH(QString, out);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QByteArray project = fileBytes(kSample);
    writeFile(folder.filePath("p.vlq"), project);
    // QFile::link makes a symbolic link whose target text is the relative name p.vlq, resolved
    // inside the same folder.
    QVERIFY(QFile::link("p.vlq", folder.filePath("link.vlq")));
    // link() makes a hard link: hard.vlq and p.vlq become two names for the same file.
    QCOMPARE(::link(QFile::encodeName(folder.filePath("p.vlq")).constData(),
                    QFile::encodeName(folder.filePath("hard.vlq")).constData()),
             0);
    // The named pipe is readable and writable by its owner only.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("pipe")).constData(), 0600), 0);
    QVERIFY(QDir(folder.path()).mkdir("folder"));
    writeFile(folder.filePath("old"), "old");
    // Hidden and system entries are listed too, so a leftover temporary starting with a dot, or
    // the FIFO, counts in the comparison.
    const QStringList entries =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    // Only the "old" row runs through sh: ulimit -f 1 caps the file size at one block, ignoring
    // SIGXFSZ turns a larger write into an EFBIG error ("File too large") in place of killing the
    // process, and exec keeps the exit code the program's own.
    const Outcome o = out == "old" ? runProgram({option, out, "p.vlq"}, folder.path(),
                                                "ulimit -f 1; trap '' XFSZ; exec \"$V\" \"$@\"")
                                   : runProgram({option, out, "p.vlq"}, folder.path());
    QCOMPARE(o.exitCode, exitCode);
    QCOMPARE(o.err, "velquor: " + message + "\n");
    QCOMPARE(o.out, QString());
    // In every row the project's bytes and the old file stay exactly as they were before the run.
    QCOMPARE(fileBytes(folder.filePath("p.vlq")), project);
    QCOMPARE(fileBytes(folder.filePath("old")), QByteArray("old"));
    // The symbolic link must still be a link, not replaced by a regular file.
    QVERIFY(QFileInfo(folder.filePath("link.vlq")).isSymLink());
    QVERIFY(QFileInfo(folder.filePath("folder")).isDir());
    struct stat pipe {};
    // The pipe must still exist and still be a FIFO.
    QVERIFY(::stat(QFile::encodeName(folder.filePath("pipe")).constData(), &pipe) == 0 && S_ISFIFO(pipe.st_mode));
    // No fragment and no temporary file left behind.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             entries);
  }

  // A value outside its rule refuses every export as the next phase refuses
  // it: the file, the cell by its captions and the rule, and no output.
  void inputsThatBreakARuleRefuseEveryExport_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<int>("rule");
    // Each row names the key to change in the sample, the value that breaks its rule, the
    // language, the cell as the message names it, and the rule as an int, which the data table
    // carries.
    QTest::newRow("importance 0") << "CI2"
                                  << "0"
                                  << "en"
                                  << "Importance, customer requirement 2:" << int(Rule::Importance);
    QTest::newRow("importance 11") << "CI2"
                                   << "11"
                                   << "en"
                                   << "Importance, customer requirement 2:" << int(Rule::Importance);
    QTest::newRow("sales point 1.4") << "SP5"
                                     << "1.4"
                                     << "en"
                                     << "Sales point, customer requirement 5:" << int(Rule::SalesPoint);
    QTest::newRow("rating 6") << "CCB1"
                              << "6"
                              << "en"
                              << "Competitor B, customer requirement 1:" << int(Rule::Rating);
    QTest::newRow("relationship 2") << "C3T4"
                                    << "2"
                                    << "en"
                                    << "Technical requirement 4, customer requirement 3:" << int(Rule::Relationship);
    // A target given as text falls under the same rule as the ratings.
    QTest::newRow("target text") << "CT1"
                                 << "high"
                                 << "en"
                                 << "Customer targets, customer requirement 1:" << int(Rule::Rating);
    QTest::newRow("design target text") << "IT2"
                                        << "x"
                                        << "en"
                                        << "Design targets, technical requirement 2:" << int(Rule::Rating);
    QTest::newRow("sales point 1.4, Chinese") << "SP5"
                                              << "1.4"
                                              << "cn"
                                              << "销售点，客户需求 5：" << int(Rule::SalesPoint);
  }
  void inputsThatBreakARuleRefuseEveryExport() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, lang);
    QFETCH(QString, cell);
    QFETCH(int, rule);
    QTemporaryDir folder;
    // An empty result means the key was not found, so the row fails here and the program never
    // runs on an unchanged file.
    const QByteArray bad = sampleWith(key, value);
    QVERIFY(!bad.isEmpty());
    writeFile(folder.filePath("bad.vlq"), bad);
    writeFile(folder.filePath("old"), "old");
    const Language language = lang == "cn" ? Language::Chinese : Language::English;
    // The rule's wording comes from the program's own translation, its whitespace simplified, so
    // the expected message follows that wording.
    const QString ruleText = QString::fromUtf8(translate(ruleMessage(Rule(rule)), language)).simplified();
    for (const QString& option : kExports) {
      // "old" exists and "new" does not, so the refusal is checked over an existing file and into
      // a fresh name.
      for (const char* out : {"old", "new"}) {
        const Outcome o = runProgram({"--lang", lang, option, out, "bad.vlq"}, folder.path());
        QCOMPARE(o.exitCode, 1);
        // Chinese runs on after its full-width colon.
        const QString gap = language == Language::Chinese ? "" : " ";
        // The file is named by its full path, although the argument was the relative bad.vlq.
        QCOMPARE(o.err, "velquor: " + folder.filePath("bad.vlq") + " " + cell + gap + ruleText + "\n");
        QCOMPARE(o.out, QString());
      }
      // After all three exports into both outputs, the old file keeps its bytes and "new" was
      // never made.
      QCOMPARE(fileBytes(folder.filePath("old")), QByteArray("old"));
      QVERIFY(!QFile::exists(folder.filePath("new")));
    }
  }

  // File names are the system's bytes: one that is not valid UTF-8 is found,
  // and the outputs get exactly the names given.
  void namesThatAreNotUtf8AreKept() {
    QTemporaryDir folder;
    const QByteArray name("\xff\xfe-\xe9.vlq");
    const QByteArray path = QFile::encodeName(folder.path()) + "/" + name;
    {
      // The raw bytes go straight to open(), so the name on disk is exactly `name`.
      const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0644);
      QVERIFY(fd >= 0);
      const QByteArray project = fileBytes(kSample);
      QCOMPARE(::write(fd, project.constData(), project.size()), project.size());
      ::close(fd);
    }
    // The shell builds the same name with printf and passes it as "$n", so each run gets the bytes
    // straight in argv; && stops the chain at the first failure.
    const Outcome o = runProgram({}, folder.path(),
                                 "n=$(printf '\\377\\376-\\351.vlq'); \"$V\" --export-csv \"$n.csv\" \"$n\" && "
                                 "\"$V\" --export-pdf \"$n.pdf\" \"$n\" && \"$V\" --next-phase \"next-$n\" \"$n\"");
    QCOMPARE(o.err, QString());
    QCOMPARE(o.exitCode, 0);
    for (const QByteArray& made : {path + ".csv", path + ".pdf", QFile::encodeName(folder.path()) + "/next-" + name}) {
      struct stat info {};
      QVERIFY2(::stat(made.constData(), &info) == 0 && info.st_size > 0, made.toHex().constData());
    }
    // No other name was written (Qt's own listing leaves such names out).
    const std::filesystem::path listed(QFile::encodeName(folder.path()).toStdString());
    // Four entries: the project and the three outputs; std::filesystem lists the raw names.
    QCOMPARE(std::distance(std::filesystem::directory_iterator(listed), std::filesystem::directory_iterator()), 4);

    // The window opens it too.
    QByteArray program("velquor"), given = path;
    char* argv[] = {program.data(), given.data()};
    // argumentsOf turns argc and argv into what handleCommandLine takes; `finished` false means a
    // window is to open.
    const ui::StartRequest request = ui::handleCommandLine(ui::argumentsOf(2, argv));
    QVERIFY(!request.finished);
    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    w.show();
    ui::openAtStartUp(w, request.openPath);
    // The document's path must hold the original bytes, not a re-encoded form.
    QTRY_COMPARE(QByteArray::fromStdString(w.workbench().currentPath), path);
    QCOMPARE(w.workbench().sheet.text(7, 0), std::string("Hot coffee"));
  }

  // Any bytes come back from their QString as they were; valid UTF-8 reads as
  // its characters, and each other byte stands alone.
  void pathBytesSurviveTheirQString() {
    // Each case pairs the bytes with the QString length, in UTF-16 units, they must decode to.
    const std::pair<QByteArray, int> cases[] = {
        {"plain.vlq", 9},         {"大容量.vlq", 7},
        {"\xff\xfe-\xe9.vlq", 8}, {"\xf0\x9f\x98\x80", 2},  // one character beyond the 16-bit range: a surrogate pair
        {"\xc0\xaf", 2},                                    // an overlong "/"
        {"\xed\xa0\x80", 3},                                // an encoded surrogate
        {"\xf4\x90\x80\x80", 4},                            // past U+10FFFF
        {"\xe5\xa4", 2},                                    // cut short
        {"\xed\xb2\x80x", 4},                               // the UTF-8 form of a stand-in surrogate is no stand-in
    };
    for (const auto& [bytes, length] : cases) {
      const QString text = ui::pathToQt(bytes.toStdString());
      QCOMPARE(text.size(), length);
      // Whatever the decoding, pathFromQt must give back exactly the bytes that went in.
      QCOMPARE(QByteArray::fromStdString(ui::pathFromQt(text)), bytes);
    }
    // Valid UTF-8 decodes to ordinary characters, equal to the same literal turned into a QString.
    QCOMPARE(ui::pathToQt("大容量.vlq"), QStringLiteral("大容量.vlq"));
  }

  // A save killed half-way left its temporary file beside a project: opening
  // the project removes it, and a file of a save still running stays.
  void aStaleTemporaryBesideTheProjectGoesWhenItIsOpened() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir("project"));
    writeFile(folder.filePath("project/p.vlq"), fileBytes(kSample));
    // Two files of the save's temporary pattern; only the one dated back should go.
    for (const char* name : {"project/.vlq-save-AbC123", "project/.vlq-save-Run456"})
      writeFile(folder.filePath(name), "x");
    QFile stale(folder.filePath("project/.vlq-save-AbC123"));
    QVERIFY(stale.open(QIODevice::ReadWrite));
    // Dated two minutes back, this one is stale; the other, just written, counts as a save still
    // running.
    QVERIFY(stale.setFileTime(QDateTime::currentDateTime().addSecs(-120), QFileDevice::FileModificationTime));
    stale.close();
    // Only an export runs, yet opening the project for it is enough to clear the stale file.
    const Outcome o = runProgram({"--export-csv", "out.csv", "project/p.vlq"}, folder.path());
    QCOMPARE(o.exitCode, 0);
    // QDir::Hidden is needed because the temporary names start with a dot.
    QCOMPARE(QDir(folder.filePath("project")).entryList(QDir::Files | QDir::Hidden),
             (QStringList{".vlq-save-Run456", "p.vlq"}));
  }

  void aProjectNamedAtStartUpIsOpenedInTheWindow() {
    const ui::StartRequest request = ui::handleCommandLine({"velquor", kSample});
    QVERIFY(!request.finished);
    // The path handed on is made absolute, whatever form the argument had.
    QCOMPARE(request.openPath, QFileInfo(kSample).absoluteFilePath());
    // With no project named, the program still goes on to the window, with an empty path to open.
    QVERIFY(!ui::handleCommandLine({"velquor"}).finished);
    QCOMPARE(ui::handleCommandLine({"velquor"}).openPath, QString());

    test::MemorySettings settings;
    settings.values = {{"Lan", "EN"}};
    MainWindow w(settings, Clock::system().tick());
    w.show();
    ui::openAtStartUp(w, request.openPath);
    // The title is polled with QTRY, letting the event loop run until the opened file shows.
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
    // A default answerer records each message box's text and the widget that owns it.
    test::MessageBoxAnswerer answerer;
    const QString missing = folder.filePath("gone.vlq");
    ui::openAtStartUp(w, missing);
    QTRY_COMPARE(answerer.texts.size(), 1);
    QVERIFY2(answerer.texts[0].startsWith("Failed to open!"), qPrintable(answerer.texts[0]));
    QVERIFY(answerer.texts[0].contains(missing));
    // The failure box is owned by the main window.
    QCOMPARE(answerer.owners[0], &w);
    // A failed open leaves the window's title as it was before.
    QCOMPARE(w.windowTitle(), title);
  }
};

// QTEST_MAIN builds the QApplication the window tests need and runs every slot.
QTEST_MAIN(CommandLineTest)
#include "CommandLineTest.moc"
