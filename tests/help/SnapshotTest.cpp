/*
 * Checks the snapshot feature: the BMP file name taken from the local time, the choice of folder,
 * the bytes written for a fixed two-pixel capture, and the message box that follows, in English
 * and Chinese. Snapshotting extends the Editor fake with a fixed local time, so every file gets
 * the same name, and its snapshot method hands twoPixels and the candidate folders to
 * TakeSnapshot. Each test then reads the written file and the messages the fake shell collected.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "fakes/Editor.h"
#include "help/Snapshot.h"

namespace vlq {
namespace {

using test::Editor;
using test::ReadBytes;
using test::WriteBytes;

// A 2 x 1 picture, red then blue, as the window's capture.
RgbPicture twoPixels() {
  RgbPicture picture;
  picture.width = 2;
  picture.height = 1;
  // Three bytes per pixel in R, G, B order: red, then blue.
  picture.rgb = {0xFF, 0, 0, 0, 0, 0xFF};
  return picture;
}

struct Snapshotting : Editor {
  explicit Snapshotting(Language language = Language::English) : Editor(language) {
    // tm_year counts from 1900 and tm_mon from zero, so tm_mon 2 shows as 03 in the file name.
    time.local.tm_year = 2024 - 1900;
    time.local.tm_mon = 2;
    time.local.tm_mday = 5;
    time.local.tm_hour = 7;
    time.local.tm_min = 8;
    time.local.tm_sec = 9;
  }
  void snapshot(const std::vector<std::string>& folders) { TakeSnapshot(bench, twoPixels, folders); }
};

TEST(Snapshot, FileNameFromTheLocalTime) {
  const struct {
    int year, month, day, hour, minute, second;
    const char* name;
  } cases[] = {{2024, 3, 5, 7, 8, 9, "20240305070809.bmp"}, {2025, 12, 31, 23, 59, 58, "20251231235958.bmp"}};
  for (const auto& c : cases) {
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    EXPECT_EQ(snapshotFileName(t), c.name);
  }
}

// The first folder that takes the file is named in the success box; one
// that cannot (here a file in the folder's place) is passed over, and a
// missing pictures folder is created.
TEST(Snapshot, WritesIntoTheFirstUsableFolder) {
  struct Case {
    const char* name;
    bool programFolderUsable;
  };
  // In the second case a plain file sits where the program folder would be, so writing there fails
  // and the next candidate, home/Pictures, which does not exist yet, must be created.
  for (const Case c : {Case{"program folder", true}, Case{"pictures folder", false}}) {
    SCOPED_TRACE(c.name);
    Snapshotting e;
    const std::string program = e.folder.file("program");
    if (c.programFolderUsable) {
      std::filesystem::create_directory(program);
    } else {
      WriteBytes(program, "not a folder");
    }
    const std::string pictures = e.folder.file("home/Pictures");
    const std::string used = c.programFolderUsable ? program : pictures;
    e.snapshot({program, pictures, e.folder.file("home")});

    const std::string bmp = ReadBytes(used + "/20240305070809.bmp");
    // A 54-byte header plus one row: 2 pixels times 3 bytes is 6, padded to the next multiple of
    // 4, which is 8.
    ASSERT_EQ(bmp.size(), 54u + 8);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // Red is stored as 00 00 FF and blue as FF 00 00, followed by two padding zeros.
    EXPECT_EQ(bmp.substr(54), std::string("\0\0\xFF\xFF\0\0\0\0", 8));  // blue, green, red; padded
    ASSERT_EQ(e.shell.messages.size(), 1u);
    EXPECT_EQ(e.shell.messages[0].title, "Message:");
    EXPECT_EQ(e.shell.messages[0].text, "Snapshotted successfully!\n(Save path - " + used + ")");
    EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Information);
    // rfind with position 0 returns 0 only if the pane text starts with this prefix.
    EXPECT_EQ(e.bench.statusText(kTimingPane).rfind("Time Comsumption (Snapshot): ", 0), 0u);
    // Only the first folder that works is written to; the home fallback stays empty.
    EXPECT_FALSE(std::filesystem::exists(e.folder.file("home/20240305070809.bmp")));
  }
}

// An installed program never writes into its own folder: its snapshots go to
// the pictures folder; one run from its build tree keeps them beside it.
TEST(Snapshot, AnInstalledProgramsGoToThePictures) {
  using Folders = std::vector<std::string>;
  // For an installed program the program folder is left out, and the list starts at the pictures
  // folder.
  EXPECT_EQ(snapshotFolders(true, "/usr/bin", "/home/ann/Pictures", "/home/ann"),
            (Folders{"/home/ann/Pictures", "/home/ann"}));
  EXPECT_EQ(snapshotFolders(false, "/home/ann/b", "/home/ann/Pictures", "/home/ann"),
            (Folders{"/home/ann/b", "/home/ann/Pictures", "/home/ann"}));
}

TEST(Snapshot, FailureBoxOnlyWhenNoFolderTakesTheFile) {
  struct Case {
    Language language;
    const char* title;
    const char* text;
  };
  for (const Case& c :
       {Case{Language::English, "Message:", "failed to snapshot!"}, Case{Language::Chinese, "信息：", "截图失败！"}}) {
    Snapshotting e(c.language);
    const std::string blocked = e.folder.file("blocked");
    WriteBytes(blocked, "not a folder");
    // All three candidates fail: a file, a path under that file, and an empty path. Only then is
    // the failure box with the stop icon shown.
    e.snapshot({blocked, blocked + "/Pictures", ""});
    ASSERT_EQ(e.shell.messages.size(), 1u);
    EXPECT_EQ(e.shell.messages[0].title, c.title);
    EXPECT_EQ(e.shell.messages[0].text, c.text);
    EXPECT_EQ(e.shell.messages[0].icon, MessageIcon::Stop);
  }
}

TEST(Snapshot, ChineseSuccessAndASecondSnapshotInTheSameSecondReplacesTheFirst) {
  Snapshotting e(Language::Chinese);
  const std::string folder = e.folder.file("shots");
  std::filesystem::create_directory(folder);
  // A 500-byte file of the same name is overwritten, not kept or renamed, so 62 bytes (54 plus 8)
  // remain.
  WriteBytes(folder + "/20240305070809.bmp", std::string(500, 'x'));
  e.snapshot({folder});
  EXPECT_EQ(ReadBytes(folder + "/20240305070809.bmp").size(), 62u);
  ASSERT_EQ(e.shell.messages.size(), 1u);
  EXPECT_EQ(e.shell.messages[0].text, "截图成功！\n(保存路径 - " + folder + ")");
  EXPECT_EQ(e.shell.messages[0].title, "信息：");
}

}  // namespace
}  // namespace vlq
