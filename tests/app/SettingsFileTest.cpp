#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "app/SettingsFile.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

ino_t inodeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

TEST(SettingsFile, BlanksAroundAValueAreNotPartOfIt) {
  const struct {
    const char* line;
    const char* value;
  } cases[] = {
      {"Lan= EN ", "EN"}, {"Lan=EN", "EN"}, {"Lan=\tEN\t", "EN"}, {"Lan=   ", ""}, {"Lan=E N", "E N"},
  };
  TempFolder folder;
  const fs::path file = folder.path / "config.ini";
  for (const auto& c : cases) {
    WriteBytes(file, std::string("[Settings]\r\n") + c.line + "\r\nTheme= 1\r\n");
    const SettingsFile settings(file.string());
    EXPECT_EQ(settings.read("Lan"), c.value) << c.line;
    EXPECT_EQ(settings.read("Theme"), "1");
  }
}

TEST(SettingsFile, WritesOnlyWhenAValueChanges) {
  TempFolder folder;
  const fs::path file = folder.path / "config.ini";
  SettingsFile settings(file.string());
  settings.write("Theme", "");  // a missing key already reads as empty
  EXPECT_FALSE(fs::exists(file));
  settings.write("Lan", "CN");  // the first start records the language
  ASSERT_EQ(ReadBytes(file), "[Settings]\r\nLan=CN\r\n");
  const ino_t written = inodeOf(file);
  settings.write("Lan", "CN");
  EXPECT_EQ(inodeOf(file), written);  // a save would have renamed a new file over it

  WriteBytes(file, "[Settings]\r\nLan= EN \r\n");
  const ino_t edited = inodeOf(file);
  settings.write("Lan", "EN");
  EXPECT_EQ(inodeOf(file), edited);
  EXPECT_EQ(ReadBytes(file), "[Settings]\r\nLan= EN \r\n");
  settings.write("Lan", "CN");
  EXPECT_EQ(ReadBytes(file), "[Settings]\r\nLan=CN\r\n");
}

// A program installed in a folder the user cannot write: its config.ini is
// read, changes go to the user's own file, and that one wins from then on.
TEST(SettingsFile, TheUsersFileComesAfterTheProgramsOwn) {
  TempFolder folder;
  const fs::path program = folder.path / "program";
  const fs::path user = folder.path / "home" / "config" / "velquor";
  fs::create_directories(program);
  WriteBytes(program / "config.ini", "[Settings]\r\nLan=EN\r\nTheme=2\r\n");

  SettingsFile installed = settingsFileFor(program.string(), false, user.string());
  EXPECT_EQ(installed.read("Lan"), "EN");
  EXPECT_EQ(installed.read("Theme"), "2");
  installed.write("Lan", "EN");  // unchanged: nothing is made in the user's folder
  EXPECT_FALSE(fs::exists(user / "config.ini"));
  installed.write("Theme", "1");
  EXPECT_EQ(ReadBytes(user / "config.ini"), "[Settings]\r\nTheme=1\r\n");
  EXPECT_EQ(ReadBytes(program / "config.ini"), "[Settings]\r\nLan=EN\r\nTheme=2\r\n");

  const SettingsFile nextStart = settingsFileFor(program.string(), false, user.string());
  EXPECT_EQ(nextStart.read("Theme"), "1");
  EXPECT_EQ(nextStart.read("Lan"), "EN");

  SettingsFile portable = settingsFileFor(program.string(), true, user.string());
  EXPECT_EQ(portable.path(), (program / "config.ini").string());
  EXPECT_EQ(portable.basePath(), "");
  portable.write("Theme", "3");
  EXPECT_EQ(ReadBytes(program / "config.ini"), "[Settings]\r\nLan=EN\r\nTheme=3\r\n");
}

}  // namespace
}  // namespace vlq
