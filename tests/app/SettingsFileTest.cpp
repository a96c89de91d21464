/*
 * Checks SettingsFile, a one-section key=value store with CRLF lines; settingsFileFor, which
 * chooses where that store lives; and startLanguage. Reads trim blanks around values. Writes
 * compare with the current value and touch the disk only on a change, which the tests detect by
 * the file's inode. An installed program reads a user file first and falls back to a system-wide
 * base file that its writes leave untouched. Place and locale rules run with a fake existence
 * check, so no real system folder is consulted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SettingsFile.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Returns the file's inode, or 0 when stat fails.
ino_t inodeOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// Spaces and tabs around a value are dropped and inner blanks kept; a value of only blanks reads
// as empty. The Theme line after it checks that trimming does not reach into the next line.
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
    // A new SettingsFile per case reads the file as rewritten.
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
  // The first real change creates the file, starting with the section header.
  ASSERT_EQ(ReadBytes(file), "[Settings]\r\nLan=CN\r\n");
  const ino_t written = inodeOf(file);
  settings.write("Lan", "CN");
  EXPECT_EQ(inodeOf(file), written);  // a save would have renamed a new file over it

  // A hand-written file whose trimmed value already equals EN stays byte for byte as it was. A
  // different value rewrites the whole file in the store's own form, dropping the blanks.
  WriteBytes(file, "[Settings]\r\nLan= EN \r\n");
  const ino_t edited = inodeOf(file);
  settings.write("Lan", "EN");
  EXPECT_EQ(inodeOf(file), edited);
  EXPECT_EQ(ReadBytes(file), "[Settings]\r\nLan= EN \r\n");
  settings.write("Lan", "CN");
  EXPECT_EQ(ReadBytes(file), "[Settings]\r\nLan=CN\r\n");
}

// An installed program: the user's file is read first and takes the changes;
// the system-wide default under it is only read.
TEST(SettingsFile, TheUsersFileComesBeforeTheSystemWideDefault) {
  TempFolder folder;
  const fs::path program = folder.path / "usr" / "bin";
  const fs::path home = folder.path / "home";
  const fs::path systemWide = folder.path / "etc" / "xdg" / "velquor" / "config.ini";
  fs::create_directories(program);
  fs::create_directories(systemWide.parent_path());
  WriteBytes(systemWide, "[Settings]\r\nLan=EN\r\nTheme=2\r\n");
  // Program under usr/bin with the ownership flag false, no XDG_CONFIG_HOME, and the temporary
  // etc/xdg as the system config list, where the base file exists.
  const SettingsPlace place{program.string(), false, home.string(), "", (folder.path / "etc" / "xdg").string()};
  const auto exists = [](const std::string& path) { return fs::exists(path); };

  SettingsFile installed = settingsFileFor(place, exists);
  EXPECT_EQ(installed.read("Lan"), "EN");
  EXPECT_EQ(installed.read("Theme"), "2");
  installed.write("Lan", "EN");  // unchanged: nothing is made in the user's folder
  const fs::path user = home / ".config" / "velquor" / "config.ini";
  EXPECT_FALSE(fs::exists(user));
  // Only the changed key goes into the new user file; Lan is still read from the base.
  installed.write("Theme", "1");
  EXPECT_EQ(ReadBytes(user), "[Settings]\r\nTheme=1\r\n");
  EXPECT_EQ(ReadBytes(systemWide), "[Settings]\r\nLan=EN\r\nTheme=2\r\n");
  EXPECT_FALSE(fs::exists(program / "config.ini"));

  // A later start reads Theme from the user's file and still takes Lan from the base.
  const SettingsFile nextStart = settingsFileFor(place, exists);
  EXPECT_EQ(nextStart.read("Theme"), "1");
  EXPECT_EQ(nextStart.read("Lan"), "EN");
}

// Where the settings live, by where the program is and what the environment says.
TEST(SettingsFile, PlaceFollowsTheProgramAndTheEnvironment) {
  // Each place gives the program folder, whether that folder is owned, the home folder,
  // XDG_CONFIG_HOME and XDG_CONFIG_DIRS.
  const struct {
    const char* name;
    SettingsPlace place;
    std::vector<std::string> existing;  // system-wide files that are there
    const char* path;
    const char* basePath;
  } cases[] = {
      {"build tree",
       {"/home/ann/velquor/build/bin", true, "/home/ann", "", ""},
       {},
       "/home/ann/velquor/build/bin/config.ini",
       ""},
      {"build tree, XDG set",
       {"/home/ann/b", true, "/home/ann", "/home/ann/cfg", "/etc/site"},
       {"/etc/site/velquor/config.ini"},
       "/home/ann/b/config.ini",
       ""},
      {"/usr/bin, even for root", {"/usr/bin", true, "/root", "", ""}, {}, "/root/.config/velquor/config.ini", ""},
      {"/usr/local/bin",
       {"/usr/local/bin", true, "/home/ann", "", ""},
       {"/etc/xdg/velquor/config.ini"},
       "/home/ann/.config/velquor/config.ini",
       "/etc/xdg/velquor/config.ini"},
      {"/opt", {"/opt/velquor/bin", true, "/home/ann", "", ""}, {}, "/home/ann/.config/velquor/config.ini", ""},
      {"a name that only starts like /usr",
       {"/usrdata/bin", true, "/home/ann", "", ""},
       {},
       "/usrdata/bin/config.ini",
       ""},
      {"folder not owned",
       {"/srv/tools/velquor", false, "/home/ann", "", ""},
       {},
       "/home/ann/.config/velquor/config.ini",
       ""},
      {"XDG_CONFIG_HOME",
       {"/usr/bin", true, "/home/ann", "/home/ann/cfg", ""},
       {},
       "/home/ann/cfg/velquor/config.ini",
       ""},
      {"relative XDG_CONFIG_HOME is ignored",
       {"/usr/bin", true, "/home/ann", "cfg", ""},
       {},
       "/home/ann/.config/velquor/config.ini",
       ""},
      {"XDG_CONFIG_DIRS: the first that has the file",
       {"/usr/bin", true, "/home/ann", "", "/etc/a:relative:/etc/b:/etc/c"},
       {"/etc/b/velquor/config.ini", "/etc/c/velquor/config.ini", "/etc/xdg/velquor/config.ini"},
       "/home/ann/.config/velquor/config.ini",
       "/etc/b/velquor/config.ini"},
      {"XDG_CONFIG_DIRS set: /etc/xdg is not read",
       {"/usr/bin", true, "/home/ann", "", "/etc/a"},
       {"/etc/xdg/velquor/config.ini"},
       "/home/ann/.config/velquor/config.ini",
       ""},
  };
  // The cases show these rules. An owned folder outside /usr and /opt keeps the file beside the
  // program and ignores XDG. /usr matches only as a whole path component. An absolute
  // XDG_CONFIG_HOME replaces ~/.config, while a relative one is ignored. XDG_CONFIG_DIRS skips
  // relative entries, takes the first folder that holds the file, and replaces /etc/xdg.
  for (const auto& c : cases) {
    const auto exists = [&](const std::string& path) {
      return std::find(c.existing.begin(), c.existing.end(), path) != c.existing.end();
    };
    const SettingsFile file = settingsFileFor(c.place, exists);
    EXPECT_EQ(file.path(), c.path) << c.name;
    EXPECT_EQ(file.basePath(), c.basePath) << c.name;
  }
}

// The first start speaks the locale's language; a saved choice wins.
TEST(StartLanguage, SavedChoiceThenTheLocale) {
  // A saved EN or CN wins. Otherwise the first non-empty of LC_ALL, LC_MESSAGES and LANG decides:
  // Chinese for the zh locales shown, English for anything else, including C and an all-empty
  // locale.
  constexpr Language E = Language::English;
  constexpr Language C = Language::Chinese;
  const struct {
    const char* saved;
    LocaleVariables locale;
    Language expected;
  } cases[] = {
      {"EN", {"zh_CN.UTF-8", "", ""}, E},
      {"CN", {"", "", "en_US.UTF-8"}, C},
      {"", {"", "", ""}, E},
      {"", {"", "", "zh_CN.UTF-8"}, C},
      {"", {"", "", "zh_TW"}, C},
      {"", {"", "", "de_DE.UTF-8"}, E},
      {"", {"", "", "C.UTF-8"}, E},
      {"", {"C", "", "zh_CN.UTF-8"}, E},            // LC_ALL comes first
      {"", {"", "zh_CN.UTF-8", "en_US.UTF-8"}, C},  // then LC_MESSAGES
      {"", {"", "en_GB", "zh_CN.UTF-8"}, E},
      {"", {"zh_CN.UTF-8", "en_GB", ""}, C},
      {"xx", {"", "", "zh_CN"}, C},  // an unknown saved value is no choice
  };
  for (const auto& c : cases)
    EXPECT_EQ(startLanguage(c.saved, c.locale), c.expected)
        << c.saved << " | " << c.locale.lcAll << " | " << c.locale.lcMessages << " | " << c.locale.lang;
}

}  // namespace
}  // namespace vlq
