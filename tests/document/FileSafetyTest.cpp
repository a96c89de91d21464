// The INI file's batch writing, whole-file reading and saving through links,
// what it does with things that are not files, the temporary files of saves,
// the permissions a save keeps and the reasons of failures.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <vector>

#include "app/SettingsFile.h"
#include "document/IniFile.h"
#include "fakes/NamedPipe.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

namespace fs = std::filesystem;
using test::MakeNamedPipe;
using test::PipeWatchdog;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

TEST(IniFileBatch, SetAllEqualsSettingOneKeyAfterAnother) {
  const std::string text = "[A]\nk=1\n[S]\nx=1\n X = 2\ny=3\n\n[B]\nz=1\n";
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"X", "new"}, {"new1", "a"}, {"Y", "b\r\nc"}, {"new1", "again"}, {"new2", ""}};
  for (const std::string section : {"S", "s", "Missing"}) {
    IniFile batch, single;
    batch.parse(text);
    single.parse(text);
    batch.setAll(section, entries);
    for (const auto& [key, value] : entries) single.set(section, key, value);
    EXPECT_EQ(batch.serialise(), single.serialise()) << section;
  }
  IniFile ini;
  ini.parse(text);
  ini.setAll("S", entries);
  using Entry = std::pair<std::string_view, std::string_view>;
  EXPECT_EQ(ini.entries("s"),
            (std::vector<Entry>{{"X", "new"}, {"X", " 2"}, {"Y", "b  c"}, {"new1", "again"}, {"new2", ""}}));
  EXPECT_TRUE(ini.entries("none").empty());
}

TEST(IniFileBatch, ReadsWholeFilesAndSavesThroughLinks) {
  TempFolder folder;
  bool missing = false;
  EXPECT_FALSE(readFileBytes(folder.file("none"), &missing));
  EXPECT_TRUE(missing);
  EXPECT_FALSE(readFileBytes(folder.path.string(), &missing));  // a folder is not a file
  EXPECT_FALSE(missing);
  IniFile ini;
  EXPECT_FALSE(ini.load(folder.path.string()));

  const std::string big(300000, 'v');
  WriteBytes(folder.file("big"), big);
  EXPECT_EQ(readFileBytes(folder.file("big")), big);

  // Saving through a link replaces the linked file and keeps the link.
  fs::create_directories(folder.path / "real");
  WriteBytes(folder.path / "real" / "doc.vlq", "[S]\r\nk=old\r\n");
  fs::create_symlink(folder.path / "real" / "doc.vlq", folder.path / "link.vlq");
  ASSERT_TRUE(ini.load(folder.file("link.vlq")));
  ini.set("S", "k", "new");
  ASSERT_TRUE(ini.save(folder.file("link.vlq")));
  EXPECT_TRUE(fs::is_symlink(folder.path / "link.vlq"));
  EXPECT_EQ(ReadBytes(folder.path / "real" / "doc.vlq"), "[S]\r\nk=new\r\n");
}

// A named pipe in place of a project or the settings file: nothing waits for a
// writer, nothing is read, and nothing replaces the pipe.
TEST(IniFileBatch, NamedPipesAreNeitherWaitedForNorReplaced) {
  TempFolder folder;
  const std::string pipe = MakeNamedPipe(folder.file("pipe.vlq"));
  PipeWatchdog watchdog(pipe);

  bool missing = true;
  EXPECT_FALSE(readFileBytes(pipe, &missing));
  EXPECT_FALSE(missing);
  IniFile ini;
  EXPECT_FALSE(ini.load(pipe));
  SettingsFile settings(pipe);
  EXPECT_EQ(settings.read("Lan"), "");
  settings.write("Lan", "EN");
  ini.set("S", "k", "v");
  EXPECT_FALSE(ini.save(pipe));
  EXPECT_FALSE(writeFileAtomically(pipe, "[S]\r\n"));

  EXPECT_FALSE(watchdog.waited());
  EXPECT_TRUE(fs::is_fifo(pipe));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);  // no temporary file left
  // A folder is not replaced either.
  fs::create_directory(folder.path / "folder.vlq");
  EXPECT_FALSE(writeFileAtomically(folder.file("folder.vlq"), "[S]\r\n"));
  EXPECT_TRUE(fs::is_directory(folder.path / "folder.vlq"));
}

}  // namespace
}  // namespace vlq

namespace vlq {
namespace {

namespace fs = std::filesystem;
using test::MakeNamedPipe;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Sets a file's (or a link's own) modification time `age` seconds back.
void Age(const fs::path& path, int age) {
  timespec times[2] = {{std::time(nullptr) - age, 0}, {std::time(nullptr) - age, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A save killed half-way leaves its temporary file; the next save into the
// folder removes it, and nothing that only looks like one.
TEST(FileSafety, AStaleTemporaryGoesWithTheNextSaveAndNothingElse) {
  TempFolder folder;
  struct Entry {
    const char* name;
    int age;  // seconds
    bool removed;
  };
  const Entry entries[] = {
      {".vlq-save-AbC123", 120, true},  // left by a killed save
      {".vlq-save-Xy9876", 5, false},   // a save running now
      {".vlq-save-old", 120, false},    // not a name a save makes
      {".vlq-save-abcdef.bak", 120, false}, {".vlq-save-ab_def", 120, false},
      {".vlq-other-abcdef", 120, false},    {"notes.txt", 120, false},
  };
  for (const Entry& e : entries) {
    WriteBytes(folder.path / e.name, "x");
    Age(folder.path / e.name, e.age);
  }
  // Neither a folder nor a link of that name is a temporary file.
  fs::create_directory(folder.path / ".vlq-save-dir123");
  Age(folder.path / ".vlq-save-dir123", 120);
  fs::create_symlink(folder.path / "notes.txt", folder.path / ".vlq-save-link12");
  Age(folder.path / ".vlq-save-link12", 120);

  ASSERT_TRUE(writeFileAtomically(folder.file("doc.vlq"), "[S]\r\n"));
  std::vector<std::string> expected{".vlq-save-dir123", ".vlq-save-link12", "doc.vlq"};
  for (const Entry& e : entries)
    if (!e.removed) expected.push_back(e.name);
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(folder.path), expected);
  EXPECT_EQ(ReadBytes(folder.path / "notes.txt"), "x");
}

TEST(FileSafety, AFileIsTheSameByAnyName) {
  TempFolder folder;
  WriteBytes(folder.path / "p.vlq", "[S]\r\n");
  WriteBytes(folder.path / "copy.vlq", "[S]\r\n");
  fs::create_symlink("p.vlq", folder.path / "link.vlq");
  fs::create_hard_link(folder.path / "p.vlq", folder.path / "hard.vlq");
  fs::create_directory(folder.path / "sub");
  const std::string p = folder.file("p.vlq");
  for (const std::string& other :
       {p, folder.file("./p.vlq"), folder.file("sub/../p.vlq"), folder.file("link.vlq"), folder.file("hard.vlq")})
    EXPECT_TRUE(sameFile(other, p)) << other;
  for (const std::string& other : {folder.file("copy.vlq"), folder.file("missing.vlq"), folder.path.string()})
    EXPECT_FALSE(sameFile(other, p)) << other;
  EXPECT_FALSE(sameFile(folder.file("missing.vlq"), folder.file("missing.vlq")));
}

// Each failure carries the system's reason, or the program's own where the
// system has none (a pipe or device where a file was wanted).
TEST(FileSafety, FailuresTellWhy) {
  TempFolder folder;
  const std::string pipe = MakeNamedPipe(folder.file("pipe"));
  test::PipeWatchdog watchdog(pipe);
  fs::create_directory(folder.path / "folder");
  int error = 0;
  EXPECT_FALSE(readFileBytes(folder.file("missing"), nullptr, &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(readFileBytes(folder.file("folder"), nullptr, &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(readFileBytes(pipe, nullptr, &error));
  EXPECT_EQ(error, kNotARegularFile);
  EXPECT_FALSE(writeFileAtomically(folder.file("missing/out.csv"), "x", &error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_FALSE(writeFileAtomically(folder.file("folder"), "x", &error));
  EXPECT_EQ(error, EISDIR);
  EXPECT_FALSE(writeFileAtomically(pipe, "x", &error));
  EXPECT_EQ(error, kNotARegularFile);
  EXPECT_FALSE(watchdog.waited());

  EXPECT_EQ(fileErrorText(ENOENT, Language::English), "No such file or directory");
  EXPECT_EQ(fileErrorText(EACCES, Language::Chinese), "Permission denied");  // the system's own text
  EXPECT_EQ(fileErrorText(kNotARegularFile, Language::English), "Not a regular file");
  EXPECT_EQ(fileErrorText(kNotARegularFile, Language::Chinese), "不是普通文件");
}

// A save replaces the file by a new one, which takes the old file's
// permissions (through a link, those of the file it points to); a file
// saved for the first time gets the usual ones under the umask.
TEST(FileSafety, ASaveKeepsTheFilesPermissions) {
  TempFolder folder;
  const struct {
    const char* name;
    mode_t before;  // 0: no file yet
    mode_t umask;
    mode_t after;
  } cases[] = {
      {"shared.vlq", 0664, 022, 0664},   {"group.vlq", 0640, 022, 0640},  {"private.vlq", 0600, 022, 0600},
      {"script.vlq", 0755, 077, 0755},   {"odd.vlq", 0604, 002, 0604},    {"new.vlq", 0, 022, 0644},
      {"new-private.vlq", 0, 077, 0600}, {"new-group.vlq", 0, 002, 0664},
  };
  const mode_t saved = ::umask(022);
  for (const auto& c : cases) {
    const fs::path path = folder.path / c.name;
    if (c.before != 0) {
      WriteBytes(path, "old");
      fs::permissions(path, static_cast<fs::perms>(c.before));
    }
    ::umask(c.umask);
    EXPECT_TRUE(writeFileAtomically(path.string(), "[S]\r\n")) << c.name;
    ::umask(022);
    EXPECT_EQ(static_cast<mode_t>(fs::status(path).permissions()), c.after) << c.name;
    EXPECT_EQ(ReadBytes(path), "[S]\r\n") << c.name;
  }
  WriteBytes(folder.path / "real.vlq", "old");
  fs::permissions(folder.path / "real.vlq", static_cast<fs::perms>(0640));
  fs::create_symlink("real.vlq", folder.path / "link.vlq");
  EXPECT_TRUE(writeFileAtomically(folder.file("link.vlq"), "[S]\r\n"));
  EXPECT_TRUE(fs::is_symlink(folder.path / "link.vlq"));
  EXPECT_EQ(static_cast<mode_t>(fs::status(folder.path / "real.vlq").permissions()), 0640u);
  ::umask(saved);
}

// A disk that fills up half-way through a write (a file size limit here):
// the old file is left as it was, and no fragment stays behind.
TEST(FileSafety, AWriteThatFailsHalfWayKeepsTheOldFile) {
  TempFolder folder;
  const fs::path target = folder.path / "report.pdf";
  WriteBytes(target, "old report");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    int error = 0;
    const bool written = writeFileAtomically(target.string(), std::string(100000, 'n'), &error);
    ::_exit(written ? 0 : error == EFBIG ? 1 : 2);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadBytes(target), "old report");
  EXPECT_EQ(Names(folder.path), std::vector<std::string>{"report.pdf"});
}

}  // namespace
}  // namespace vlq
