#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <vector>

#include "app/Language.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/IniFile.h"
#include "document/NextPhaseCommands.h"
#include "report/CsvExport.h"
#include "sheet/SheetLayout.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"
#include "ui/ReportWriter.h"

namespace vlq::ui {

namespace {

enum ExitCode { kDone = 0, kRefused = 1, kUnreadable = 2, kUnwritable = 3 };

// An option that writes OUT from a project and ends the program.
struct ExportOption {
  const char* name;
  const char* valueName;
  TextId description;
  TextId failure;
  bool (*write)(const Workbench& bench, const QString& out);
  // Works from the file itself instead; answers the exit code.
  int (*run)(const QString& out, const QString& in, Language language);
};

int runNextPhase(const QString& out, const QString& in, Language language);

bool writePdf(const Workbench& bench, const QString& out) { return writeReportPdf(bench, out); }
bool writeCsv(const Workbench& bench, const QString& out) {
  return writeFileAtomically(fromQt(out), exportCsv(bench));
}

const std::vector<ExportOption>& exportOptions() {
  static const std::vector<ExportOption> options{
      {"export-pdf", "OUT.pdf", TextId::CliExportPdf, TextId::ReportFailed, writePdf, nullptr},
      {"export-csv", "OUT.csv", TextId::CliExportCsv, TextId::ExportFailed, writeCsv, nullptr},
      {"next-phase", "OUT.vlq", TextId::CliNextPhase, TextId::SaveFailed, nullptr, runNextPhase},
  };
  return options;
}

// The screen of a program without a window: a message box becomes the line
// that the command prints, and nothing asks the user anything.
class QuietShell : public Shell {
 public:
  Answer showMessage(const std::string&, const std::string& text, MessageIcon, MessageButtons) override {
    lastMessage = text;
    return Answer::Ok;
  }
  std::optional<std::string> askFile(FileMode, const std::string&) override { return std::nullopt; }
  std::optional<std::string> askText(const std::string&, const std::string&) override { return std::nullopt; }
  void setWindowTitle(const std::string&) override {}
  void setStatusText(int, const std::string&) override {}
  void setHint(HintTarget, const std::string&) override {}
  void setBusy(bool) override {}
  void refresh(unsigned) override {}
  void quit() override {}
  bool modalOpen() const override { return false; }

  std::string lastMessage;
};

// An export changes no preference.
class NoSettings : public Settings {
 public:
  std::string read(const std::string&) const override { return {}; }
  void write(const std::string&, const std::string&) override {}
};

// One line: the box's text with its line breaks as blanks.
QString oneLine(const std::string& text) { return toQt(text).simplified(); }

void printLine(std::FILE* stream, const QString& line) {
  std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
  std::fflush(stream);
}

StartRequest refuse(const QString& why) {
  printLine(stderr, QStringLiteral("velquor: ") + why);
  return {true, kRefused, {}};
}

std::optional<Language> languageNamed(const QString& name) {
  if (name == QLatin1String("en")) return Language::English;
  if (name == QLatin1String("cn")) return Language::Chinese;
  return std::nullopt;
}

int runExport(const ExportOption& option, const QString& out, const QString& in, Language language) {
  QuietShell shell;
  NoSettings settings;
  Workbench bench(shell, settings);
  LayoutSheet(bench.sheet);
  switchLanguage(bench, language);
  MarkReadOnlyCells(bench.sheet);
  if (!openDocumentAt(bench, fromQt(QFileInfo(in).absoluteFilePath()))) {
    printLine(stderr, QStringLiteral("velquor: ") + oneLine(shell.lastMessage));
    return kUnreadable;
  }
  if (!option.write(bench, out)) {
    printLine(stderr, QStringLiteral("velquor: ") + toQt(bench.tr(option.failure)) + ' ' + out);
    return kUnwritable;
  }
  return kDone;
}

// The file is read as it stands: an input that breaks its rule refuses the
// next phase rather than being put back as a window's recalculation would.
int runNextPhase(const QString& out, const QString& in, Language language) {
  const NextPhaseFile made = writeNextPhaseFile(fromQt(out), fromQt(QFileInfo(in).absoluteFilePath()), language);
  if (!made.notice.empty()) printLine(stdout, toQt(made.notice));
  if (!made.error.empty()) printLine(stderr, QStringLiteral("velquor: ") + oneLine(made.error));
  switch (made.failure) {
    case NextPhaseFailure::None: return kDone;
    case NextPhaseFailure::Unreadable: return kUnreadable;
    case NextPhaseFailure::Refused: return kRefused;
    case NextPhaseFailure::Unwritable: return kUnwritable;
  }
  return kRefused;
}

// The arguments read, before anything is done with them.
struct Arguments {
  Language language = Language::English;
  QString refusal;  // why the arguments cannot be followed; empty when they can
  bool help = false;
  bool version = false;
  const ExportOption* exportOption = nullptr;
  QString out;
  QStringList files;
};

// The language comes first, so that help and messages speak it too.
Language languageOf(const QStringList& arguments) {
  const qsizetype at = arguments.indexOf(QStringLiteral("--lang"));
  if (at > 0 && at + 1 < arguments.size()) {
    if (auto named = languageNamed(arguments[at + 1])) return *named;
  }
  return Language::English;
}

Arguments readArguments(QCommandLineParser& parser, const QStringList& arguments) {
  Arguments a;
  a.language = languageOf(arguments);
  const auto tr = [&a](TextId id) { return toQt(translate(id, a.language)); };
  parser.setApplicationDescription(tr(TextId::CliDescription));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption lang(QStringLiteral("lang"), tr(TextId::CliLang), QStringLiteral("en|cn"));
  parser.addOption(lang);
  std::vector<QCommandLineOption> exports;
  for (const ExportOption& option : exportOptions()) {
    exports.emplace_back(QLatin1String(option.name), tr(option.description), QLatin1String(option.valueName));
    parser.addOption(exports.back());
  }
  parser.addPositionalArgument(QStringLiteral("FILE.vlq"), tr(TextId::CliFile));

  if (!parser.parse(arguments)) {
    a.refusal = parser.errorText();
    return a;
  }
  a.help = parser.isSet(QStringLiteral("help"));
  a.version = parser.isSet(QStringLiteral("version"));
  a.files = parser.positionalArguments();
  for (std::size_t n = 0; n < exports.size(); ++n) {
    if (!parser.isSet(exports[n])) continue;
    if (a.exportOption || parser.values(exports[n]).size() > 1) a.refusal = tr(TextId::CliOneExport);
    a.exportOption = &exportOptions()[n];
    a.out = parser.value(exports[n]);
  }
  if (a.help || a.version || !a.refusal.isEmpty()) return a;
  if (parser.isSet(lang) && !languageNamed(parser.value(lang))) {
    a.refusal = tr(TextId::CliBadLanguage) + parser.value(lang);
  } else if (a.files.size() > 1) {
    a.refusal = tr(TextId::CliTooMany);
  } else if (a.exportOption && a.files.isEmpty()) {
    a.refusal = tr(TextId::CliNoInput) + QStringLiteral("--") + QLatin1String(a.exportOption->name) + ' ' + a.out +
                QStringLiteral(" FILE.vlq");
  }
  return a;
}

}  // namespace

bool runsWithoutWindow(const QStringList& arguments) {
  QCommandLineParser parser;
  const Arguments a = readArguments(parser, arguments);
  return !a.refusal.isEmpty() || a.help || a.version || a.exportOption;
}

StartRequest handleCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const Arguments a = readArguments(parser, arguments);
  if (a.help) {
    printLine(stdout, parser.helpText().trimmed());
    return {true, kDone, {}};
  }
  if (a.version) {
    printLine(stdout, QStringLiteral("velquor ") + toQt(kProgramVersion));
    return {true, kDone, {}};
  }
  if (!a.refusal.isEmpty()) return refuse(a.refusal);
  if (a.exportOption && a.exportOption->run) return {true, a.exportOption->run(a.out, a.files[0], a.language), {}};
  if (a.exportOption) return {true, runExport(*a.exportOption, a.out, a.files[0], a.language), {}};
  return {false, kDone, a.files.isEmpty() ? QString() : QFileInfo(a.files[0]).absoluteFilePath()};
}

void openAtStartUp(MainWindow& window, const QString& path) {
  if (path.isEmpty()) return;
  QTimer::singleShot(0, &window, [&window, file = fromQt(path)] { openDocumentAt(window.workbench(), file); });
}

}  // namespace vlq::ui
