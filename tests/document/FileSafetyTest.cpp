// The INI file's batch writing, whole-file reading and saving through links.

#include <gtest/gtest.h>

#include <filesystem>

#include "document/IniFile.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

namespace fs = std::filesystem;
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

}  // namespace
}  // namespace vlq
