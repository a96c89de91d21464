#include "document/IniFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/SettingsFile.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;

TEST(IniFile, KeepsEverythingItDoesNotWrite) {
  IniFile ini;
  ini.parse("; note\n[Memo]\nContent=a#hhfb\n\n[Velquor(VLQ)]\r\nCI1=5\r\ncor1=假\r\n\r\n[Other]\nx=1");
  EXPECT_EQ(ini.value("velquor(vlq)", "ci1"), "5");  // names match without regard to case
  EXPECT_EQ(ini.value("Velquor(VLQ)", "missing"), "");
  EXPECT_FALSE(ini.find("Nowhere", "x"));
  ini.set("Velquor(VLQ)", "CI1", "7");        // replaced in place
  ini.set("Velquor(VLQ)", "SP1", "1.5");      // appended after the section's last entry
  ini.set("Settings", "Lan", "EN");           // a new section goes to the end
  ini.set("Memo", "Content", "two\r\nlines"); // no raw line breaks reach the file
  EXPECT_EQ(ini.serialise(),
            "; note\r\n[Memo]\r\nContent=two  lines\r\n\r\n[Velquor(VLQ)]\r\nCI1=7\r\ncor1=假\r\nSP1=1.5\r\n\r\n"
            "[Other]\r\nx=1\r\n[Settings]\r\nLan=EN\r\n");
}

TEST(IniFile, ValuesAreReadExactlyAndWhole) {
  IniFile ini;
  const std::string longValue(20000, 'x');
  ini.set("S", "Long", longValue);
  ini.set("S", "Spaced", "  a = b  ");
  ini.set("S", "Empty", "");
  IniFile back;
  back.parse(ini.serialise());
  EXPECT_EQ(back.value("S", "Long"), longValue);
  EXPECT_EQ(back.value("S", "Spaced"), "  a = b  ");
  ASSERT_TRUE(back.find("S", "Empty"));
  EXPECT_EQ(*back.find("S", "Empty"), "");
}

TEST(IniFile, SavingIsAtomicAndRefusesReadOnlyTargets) {
  TempFolder folder;
  const fs::path file = folder.path / "a.vlq";
  IniFile ini;
  ini.set("S", "k", "v");
  ASSERT_TRUE(ini.save(file.string()));
  EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\n");

  IniFile loaded;
  ASSERT_TRUE(loaded.load(file.string()));
  EXPECT_EQ(loaded.value("S", "K"), "v");
  IniFile missing;
  EXPECT_TRUE(missing.load((folder.path / "none.vlq").string()));  // a missing file is an empty one

  if (::geteuid() != 0) {  // root writes regardless of permissions
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
    ini.set("S", "k", "changed");
    EXPECT_FALSE(ini.save(file.string()));
    EXPECT_EQ(ReadBytes(file), "[S]\r\nk=v\r\n");
  }
  EXPECT_FALSE(ini.save((folder.path / "no-such-folder" / "b.vlq").string()));
  // No temporary file is left behind.
  int entries = 0;
  for (const auto& entry : fs::directory_iterator(folder.path)) entries += entry.is_regular_file();
  EXPECT_EQ(entries, 1);
}

TEST(SettingsFile, ReadsAndWritesTheSettingsSection) {
  TempFolder folder;
  const std::string path = (folder.path / "config.ini").string();
  SettingsFile settings(path);
  EXPECT_EQ(settings.read("Theme"), "");
  settings.write("Lan", "CN");
  settings.write("Theme", "1");
  settings.write("Lan", "EN");
  EXPECT_EQ(ReadBytes(path), "[Settings]\r\nLan=EN\r\nTheme=1\r\n");
  EXPECT_EQ(SettingsFile(path).read("lan"), "EN");
}

}  // namespace
}  // namespace vlq
