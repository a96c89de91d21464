// The INI file's batch writing, whole-file reading and saving through links,
// and what it does with things that are not files.

#include <gtest/gtest.h>

#include <filesystem>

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
  EXPECT_EQ(ini.entries("s"), (std::vector<Entry>{{"X", "new"}, {"X", " 2"}, {"Y", "b  c"}, {"new1", "again"}, {"new2", ""}}));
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
