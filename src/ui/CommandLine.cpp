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
};

bool writePdf(const Workbench& bench, const QString& out) { return writeReportPdf(bench, out); }
bool writeCsv(const Workbench& bench, const QString& out) {
  return writeFileAtomically(fromQt(out), exportCsv(bench));
}

const std::vector<ExportOption>& exportOptions() {
  static const std::vector<ExportOption> options{
      {"export-pdf", "OUT.pdf", TextId::CliExportPdf, TextId::ReportFailed, writePdf},
      {"export-csv", "OUT.csv", TextId::CliExportCsv, TextId::ExportFailed, writeCsv},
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
QString oneLine(const std::string& text) {
  QString line = toQt(text).simplified();
  return line;
}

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

}  // namespace

bool runsWithoutWindow(const QStringList& arguments) {
  for (const QString& a : arguments.mid(1)) {
    if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-v") ||
        a == QLatin1String("--version"))
      return true;
    for (const ExportOption& option : exportOptions()) {
      const QString name = QStringLiteral("--") + QLatin1String(option.name);
      if (a == name || a.startsWith(name + '=')) return true;
    }
  }
  return false;
}

StartRequest handleCommandLine(const QStringList& arguments) {
  // The language is read first, so that help and messages speak it too.
  Language language = Language::English;
  const qsizetype langAt = arguments.indexOf(QStringLiteral("--lang"));
  if (langAt > 0 && langAt + 1 < arguments.size()) {
    if (auto named = languageNamed(arguments[langAt + 1])) language = *named;
  }
  const auto tr = [language](TextId id) { return toQt(translate(id, language)); };

  QCommandLineParser parser;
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

  if (!parser.parse(arguments)) return refuse(parser.errorText());
  if (parser.isSet(QStringLiteral("help"))) {
    printLine(stdout, parser.helpText().trimmed());
    return {true, kDone, {}};
  }
  if (parser.isSet(QStringLiteral("version"))) {
    printLine(stdout, QStringLiteral("velquor ") + toQt(kProgramVersion));
    return {true, kDone, {}};
  }
  if (parser.isSet(lang) && !languageNamed(parser.value(lang))) {
    return refuse(tr(TextId::CliBadLanguage) + parser.value(lang));
  }
  const QStringList files = parser.positionalArguments();
  if (files.size() > 1) return refuse(tr(TextId::CliTooMany));

  const ExportOption* chosen = nullptr;
  QString out;
  for (std::size_t n = 0; n < exports.size(); ++n) {
    if (!parser.isSet(exports[n])) continue;
    if (chosen || parser.values(exports[n]).size() > 1) return refuse(tr(TextId::CliOneExport));
    chosen = &exportOptions()[n];
    out = parser.value(exports[n]);
  }
  if (!chosen) return {false, kDone, files.isEmpty() ? QString() : QFileInfo(files[0]).absoluteFilePath()};
  if (files.isEmpty()) return refuse(tr(TextId::CliNoInput) + QStringLiteral("--") + QLatin1String(chosen->name) + ' ' + out + QStringLiteral(" FILE.vlq"));
  return {true, runExport(*chosen, out, files[0], language), {}};
}

void openAtStartUp(MainWindow& window, const QString& path) {
  if (path.isEmpty()) return;
  QTimer::singleShot(0, &window, [&window, file = fromQt(path)] { openDocumentAt(window.workbench(), file); });
}

}  // namespace vlq::ui
