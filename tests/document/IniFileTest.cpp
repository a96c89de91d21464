#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "app/SettingsFile.h"
#include "document/Encoding.h"
#include "document/IniFile.h"
#include "fakes/FileForms.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::TempFolder;
using test::Utf16WithMark;

TEST(IniFile, KeepsEverythingItDoesNotWrite) {
  IniFile ini;
  ini.parse("; note\n[Memo]\nContent=a#hhfb\n\n[Velquor(VLQ)]\r\nCI1=5\r\ncor1=假\r\n\r\n[Other]\nx=1");
  EXPECT_EQ(ini.value("velquor(vlq)", "ci1"), "5");  // names match without regard to case
  EXPECT_EQ(ini.value("Velquor(VLQ)", "missing"), "");
  EXPECT_FALSE(ini.find("Nowhere", "x"));
  ini.set("Velquor(VLQ)", "CI1", "7");         // replaced in place
  ini.set("Velquor(VLQ)", "SP1", "1.5");       // appended after the section's last entry
  ini.set("Settings", "Lan", "EN");            // a new section goes to the end
  ini.set("Memo", "Content", "two\r\nlines");  // no raw line breaks reach the file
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

// One file in the forms other programs may leave it in: each reads as the
// file written with GB18030 and CR LF, and is written back in that form.
TEST(IniFile, ReadsAnyByteOrderMarkAndLineEndAndWritesTheUsualForm) {
  const std::string text = "[Memo]\r\nContent=备忘#hhf第二行\r\n\r\n[Velquor(VLQ)]\r\nC1=客户 𠀀\r\ncor1=真\r\n";
  const std::u16string text16 = u"[Memo]\r\nContent=备忘#hhf第二行\r\n\r\n[Velquor(VLQ)]\r\nC1=客户 𠀀\r\ncor1=真\r\n";
  const std::string usual = utf8ToGb18030(text);
  const auto withLineEnds = [&](const std::vector<std::string>& ends) {
    std::string out;
    std::size_t n = 0;
    for (std::size_t at = 0, next; (next = usual.find("\r\n", at)) != std::string::npos; at = next + 2)
      out += usual.substr(at, next - at) + ends[n++ % ends.size()];
    return out;
  };
  struct Form {
    const char* name;
    std::string bytes;
  };
  const Form forms[] = {
      {"GB18030, CR LF", usual},
      {"LF", withLineEnds({"\n"})},
      {"CR", withLineEnds({"\r"})},
      {"CR, LF and CR LF mixed", withLineEnds({"\r", "\n", "\r\n"})},
      {"UTF-8 mark", "\xEF\xBB\xBF" + text},
      {"UTF-8 mark, CR", "\xEF\xBB\xBF" + gb18030ToUtf8(withLineEnds({"\r"}))},
      {"UTF-16 LE mark", Utf16WithMark(text16, false)},
      {"UTF-16 BE mark", Utf16WithMark(text16, true)},
      {"GB18030 mark", std::string(kGb18030Mark) + usual},
  };
  for (const Form& form : forms) {
    SCOPED_TRACE(form.name);
    IniFile ini;
    ini.parse(form.bytes);
    EXPECT_TRUE(ini.hasSection("Velquor(VLQ)"));
    EXPECT_EQ(gb18030ToUtf8(ini.value("Velquor(VLQ)", "C1")), "客户 𠀀");
    EXPECT_EQ(gb18030ToUtf8(ini.value("Velquor(VLQ)", "cor1")), "真");
    EXPECT_EQ(gb18030ToUtf8(ini.value("Memo", "Content")), "备忘#hhf第二行");
    ini.set("Velquor(VLQ)", "CI1", "5");  // a save: one section, the memo kept
    EXPECT_EQ(ini.serialise(), utf8ToGb18030("[Memo]\r\nContent=备忘#hhf第二行\r\n\r\n[Velquor(VLQ)]\r\nC1=客户 𠀀\r\n"
                                             "cor1=真\r\nCI1=5\r\n"));
  }
}

// Only the first mark is dropped; bytes after it that look like another mark
// are text. Written back, such text gets a mark in front, so that the written
// file reads as the same lines again.
TEST(IniFile, TextThatBeginsLikeAMarkReadsBackAsItStands) {
  const std::string gbMark(kGb18030Mark), utf8Mark = "\xEF\xBB\xBF";
  const std::string starts[] = {
      gbMark + gbMark,
      gbMark + utf8Mark,
      gbMark + "\xFF\xFE",
      gbMark + "\xFE\xFF",
      utf8Mark + utf8Mark,                           // U+FEFF, which is the GB18030 mark
      utf8Mark + gb18030ToUtf8("\xEF\xBB\xBF\xA1"),  // two characters whose GB18030 bytes begin like the UTF-8 mark
      Utf16WithMark(u"\uFEFF", false),
  };
  for (const std::string& start : starts) {
    IniFile ini;
    ini.parse(start + "[S]\r\nk=v\r\n");
    EXPECT_FALSE(ini.hasSection("S"));
    const std::string written = ini.serialise();
    IniFile back;
    back.parse(written);
    EXPECT_FALSE(back.hasSection("S"));
    EXPECT_EQ(back.serialise(), written);
  }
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
