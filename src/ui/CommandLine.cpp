#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "app/Language.h"
#include "app/Settings.h"
#include "app/Shell.h"
#include "app/Workbench.h"
#include "document/DocumentCommands.h"
#include "document/IniFile.h"
#include "document/NextPhaseCommands.h"
#include "document/ProjectFile.h"
#include "report/CsvExport.h"
#include "sheet/InputRules.h"
#include "sheet/SheetLayout.h"
#include "ui/MainWindow.h"
#include "ui/QtConvert.h"
#include "ui/ReportWriter.h"
#include "ui/ShellDialogs.h"

namespace vlq::ui {

namespace {

enum ExitCode { kDone = 0, kRefused = 1, kUnreadable = 2, kUnwritable = 3 };

// An option that writes OUT from a project and ends the program. Paths are
// the system's bytes, as the arguments gave them.
struct ExportOption {
  const char* name;
  const char* valueName;
  TextId description;
  // Writes OUT from the opened project; false with the reason in `error`.
  bool (*write)(const Workbench& bench, const std::string& out, int* error);
  // Works from the project file's bytes instead; answers the exit code.
  int (*run)(const std::string& out, const std::string& in, std::string_view bytes, Language language);
};

int runNextPhase(const std::string& out, const std::string& in, std::string_view bytes, Language language);

bool writePdf(const Workbench& bench, const std::string& out, int* error) {
  return writeReportPdf(bench, pathToQt(out), error);
}
bool writeCsv(const Workbench& bench, const std::string& out, int* error) {
  return writeFileAtomically(out, csvDocument(bench), error);
}

const std::vector<ExportOption>& exportOptions() {
  static const std::vector<ExportOption> options{
      {"export-pdf", "OUT.pdf", TextId::CliExportPdf, writePdf, nullptr},
      {"export-csv", "OUT.csv", TextId::CliExportCsv, writeCsv, nullptr},
      {"next-phase", "OUT.vlq", TextId::CliNextPhase, nullptr, runNextPhase},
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
  void offerToOpen(const std::string&, const std::string&, const std::string&) override {}
  std::optional<std::string> askText(const std::string&, const std::string&) override { return std::nullopt; }
  void setWindowTitle(const std::string&) override {}
  void setStatusText(int, const std::string&) override {}
  void setHint(HintTarget, const std::string&) override {}
  void setBusy(bool) override {}
  void refresh(unsigned) override {}
  void quit() override {}
  bool modalOpen() const override { return false; }
  std::string clipboardText() const override { return {}; }
  void setClipboardText(const std::string&) override {}

  std::string lastMessage;
};

// An export changes no preference.
class NoSettings : public Settings {
 public:
  std::string read(const std::string&) const override { return {}; }
  void write(const std::string&, const std::string&) override {}
};

// One line: a box's text with its line breaks as blanks, except after the
// full-width punctuation that Chinese writes without one.
std::string oneLine(std::string_view text) {
  const auto endsFullWidth = [](std::string_view line) {
    for (std::string_view mark : {"：", "，", "。", "！"})
      if (line.size() >= mark.size() && line.substr(line.size() - mark.size()) == mark) return true;
    return false;
  };
  std::string line;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      blank = !line.empty();
      continue;
    }
    if (blank && !endsFullWidth(line)) line += ' ';
    blank = false;
    line += c;
  }
  return line;
}

// Written as bytes: a file name that is not valid UTF-8 is printed as it is.
void printLine(std::FILE* stream, std::string_view line) {
  std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stream);
}

// Every failure is this one line on standard error.
int fail(int code, std::string_view why) {
  printLine(stderr, "velquor: " + oneLine(why));
  return code;
}

StartRequest refuse(const QString& why) { return {true, fail(kRefused, pathFromQt(why)), {}}; }

std::string tr(TextId id, Language language) { return std::string(translate(id, language)); }

// "cannot read IN.vlq: No such file or directory"
std::string cannot(TextId what, const std::string& path, const std::string& reason, Language language) {
  return tr(what, language) + path + ": " + reason;
}

std::string absolutePath(const std::string& path) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(path, error);
  return error ? path : full.lexically_normal().string();
}

std::optional<Language> languageNamed(const QString& name) {
  if (name == QLatin1String("en")) return Language::English;
  if (name == QLatin1String("cn")) return Language::Chinese;
  return std::nullopt;
}

// Reads the project, refuses inputs that break a rule as the next phase does,
// and writes the export. Nothing is written before every check has passed.
int runExport(const ExportOption& option, const std::string& out, const std::string& in, Language language) {
  // The output must not replace the project it is made from, by whatever name.
  if (sameFile(out, in)) return fail(kRefused, tr(TextId::ExportSameFile, language) + out);
  int error = 0;
  const std::optional<std::string> bytes = readFileBytes(in, nullptr, &error);
  if (!bytes) return fail(kUnreadable, cannot(TextId::CliCannotRead, in, fileErrorText(error, language), language));
  const std::optional<ProjectValues> values = readProject(*bytes);
  if (!values)
    return fail(kUnreadable, cannot(TextId::CliCannotRead, in, tr(TextId::NotProjectFile, language), language));
  const std::string full = absolutePath(in);
  if (option.run) return option.run(out, full, *bytes, language);

  // The file as it stands: a window's recalculation would put a refused value back.
  Sheet sheet;
  LayoutSheet(sheet);
  applyProjectToSheet(*values, sheet);
  if (const std::optional<RuleFailure> broken = checkInputRegions(sheet))
    return fail(kRefused, full + "\n" + ruleFailureText(*broken, language));

  QuietShell shell;
  NoSettings settings;
  Workbench bench(shell, settings);
  LayoutSheet(bench.sheet);
  switchLanguage(bench, language);
  MarkReadOnlyCells(bench.sheet);
  if (!openDocumentAt(bench, full)) return fail(kUnreadable, shell.lastMessage);
  if (!option.write(bench, out, &error))
    return fail(kUnwritable, cannot(TextId::CliCannotWrite, out, fileErrorText(error, language), language));
  return kDone;
}

// The file is read as it stands: an input that breaks its rule refuses the
// next phase rather than being put back as a window's recalculation would.
int runNextPhase(const std::string& out, const std::string& in, std::string_view bytes, Language language) {
  const NextPhaseFile made = nextPhaseFile(bytes, in, language);
  if (!made.notice.empty()) printLine(stdout, made.notice);
  switch (made.failure) {
    case NextPhaseFailure::None:
      break;
    case NextPhaseFailure::Unreadable:
      return fail(kUnreadable, made.error);
    case NextPhaseFailure::Refused:
      return fail(kRefused, made.error);
    case NextPhaseFailure::Unwritable:
      return fail(kUnwritable, made.error);
  }
  int error = 0;
  if (!writeFileAtomically(out, made.bytes, &error))
    return fail(kUnwritable, cannot(TextId::CliCannotWrite, out, fileErrorText(error, language), language));
  return kDone;
}

// The arguments read, before anything is done with them.
struct Arguments {
  Language language = Language::English;
  QString refusal;  // why the arguments cannot be followed; empty when they can
  bool help = false;
  bool helpAll = false;  // the help with Qt's own options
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
  a.helpAll = parser.isSet(QStringLiteral("help-all"));
  a.version = parser.isSet(QStringLiteral("version"));
  a.files = parser.positionalArguments();
  for (std::size_t n = 0; n < exports.size(); ++n) {
    if (!parser.isSet(exports[n])) continue;
    if (a.exportOption || parser.values(exports[n]).size() > 1) a.refusal = tr(TextId::CliOneExport);
    a.exportOption = &exportOptions()[n];
    a.out = parser.value(exports[n]);
  }
  if (a.help || a.helpAll || a.version || !a.refusal.isEmpty()) return a;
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

// How many columns `text` takes on a terminal: a Chinese character two.
int columnsOf(std::string_view text) {
  int columns = 0;
  for (std::size_t n = 0; n < text.size();) {
    const auto lead = static_cast<unsigned char>(text[n]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    columns += length >= 3 ? 2 : 1;
    n += length;
  }
  return columns;
}

// "  NAME  DESCRIPTION", the descriptions in one column and broken at blanks
// within a terminal's 79 columns, as Qt's own help lays them out.
void addRows(std::string& help, const std::vector<std::pair<std::string, std::string>>& rows, int nameWidth) {
  constexpr int kWidth = 79;
  const std::string indent(static_cast<std::size_t>(nameWidth) + 2, ' ');
  for (const auto& [name, description] : rows) {
    std::string line = "  " + name + std::string(static_cast<std::size_t>(nameWidth - columnsOf(name)), ' ');
    bool first = true;
    std::string_view rest = description;
    while (!rest.empty()) {
      const std::size_t blank = rest.find(' ');
      const std::string_view word = rest.substr(0, blank);
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
      if (!first && columnsOf(line) + 1 + columnsOf(word) > kWidth) {
        help += line + "\n";
        line = indent;
        first = true;
      }
      line += (first ? "" : " ") + std::string(word);
      first = false;
    }
    help += line + "\n";
  }
}

// The help in `language` throughout, from the program's own texts: Qt's
// parser would write its headings and its own options in English.
std::string helpText(const std::string& program, Language language) {
  std::vector<std::pair<std::string, std::string>> options{
      {"-h, --help", tr(TextId::CliHelp, language)},
      {"--help-all", tr(TextId::CliHelpAll, language)},
      {"-v, --version", tr(TextId::CliVersion, language)},
      {"--lang <en|cn>", tr(TextId::CliLang, language)},
  };
  for (const ExportOption& option : exportOptions())
    options.emplace_back(std::string("--") + option.name + " <" + option.valueName + ">",
                         tr(option.description, language));
  const std::vector<std::pair<std::string, std::string>> arguments{{"FILE.vlq", tr(TextId::CliFile, language)}};
  int nameWidth = 0;
  for (const auto& rows : {options, arguments})
    for (const auto& row : rows) nameWidth = std::max(nameWidth, columnsOf(row.first) + 2);
  std::string help = tr(TextId::CliUsage, language) + program + " " + tr(TextId::CliOptionsWord, language) +
                     " FILE.vlq\n" + tr(TextId::CliDescription, language) + "\n\n" + tr(TextId::CliOptions, language) +
                     "\n";
  addRows(help, options, nameWidth);
  help += "\n" + tr(TextId::CliArguments, language) + "\n";
  addRows(help, arguments, nameWidth);
  return help;
}

}  // namespace

QStringList argumentsOf(int argc, char* argv[]) {
  QStringList arguments;
  for (int n = 0; n < argc; ++n) arguments << pathToQt(argv[n]);
  return arguments;
}

bool runsWithoutWindow(const QStringList& arguments) {
  QCommandLineParser parser;
  const Arguments a = readArguments(parser, arguments);
  return !a.refusal.isEmpty() || a.help || a.helpAll || a.version || a.exportOption;
}

StartRequest handleCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  const Arguments a = readArguments(parser, arguments);
  if (a.helpAll) {
    // Only the parser's own handling lists the application's Qt options; it
    // prints the help and ends the program with exit code 0. Qt's texts in
    // it come from Qt's translation.
    speakQtLanguage(a.language);
    parser.process(arguments);
  }
  if (a.help) {
    std::string help = helpText(pathFromQt(arguments.value(0, QStringLiteral("velquor"))), a.language);
    help.pop_back();  // printLine ends the line
    printLine(stdout, help);
    return {true, kDone, {}};
  }
  if (a.version) {
    printLine(stdout, "velquor " + std::string(kProgramVersion));
    return {true, kDone, {}};
  }
  if (!a.refusal.isEmpty()) return refuse(a.refusal);
  if (a.exportOption) {
    return {true, runExport(*a.exportOption, pathFromQt(a.out), pathFromQt(a.files[0]), a.language), {}};
  }
  return {false, kDone, a.files.isEmpty() ? QString() : pathToQt(absolutePath(pathFromQt(a.files[0])))};
}

void openAtStartUp(MainWindow& window, const QString& path) {
  if (path.isEmpty()) return;
  QTimer::singleShot(0, &window, [&window, file = pathFromQt(path)] { openGivenFile(window.workbench(), file); });
}

}  // namespace vlq::ui
