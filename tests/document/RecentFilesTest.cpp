/*
 * Tests the recent-files helpers as pure functions over a path list, and their storage in a
 * settings file. withRecentFile and withoutRecentFile take a list and return a new one, and
 * recentFileCaptions maps paths to menu text. writeRecentFiles and readRecentFiles round-trip a
 * list through a SettingsFile.
 */
#include <gtest/gtest.h>

#include "app/SettingsFile.h"
#include "document/RecentFiles.h"
#include "fakes/TempFolder.h"

namespace vlq {
namespace {

using List = std::vector<std::string>;

// Builds "/p/<n>.vlq" for each n from `from` to `to` inclusive, so numbered(1, 8) is a full list
// of eight paths.
List numbered(int from, int to) {
  List list;
  for (int n = from; n <= to; ++n) list.push_back("/p/" + std::to_string(n) + ".vlq");
  return list;
}

TEST(RecentFiles, AddPutsTheFileFirstOnceAndKeepsEight) {
  const struct {
    const char* what;
    List before;
    std::string added;
    List after;
  } cases[] = {
      {"into an empty list", {}, "/a.vlq", {"/a.vlq"}},
      {"newest first", {"/a.vlq"}, "/b.vlq", {"/b.vlq", "/a.vlq"}},
      {"a known file moves up", {"/a.vlq", "/b.vlq", "/c.vlq"}, "/c.vlq", {"/c.vlq", "/a.vlq", "/b.vlq"}},
      {"already first", {"/a.vlq", "/b.vlq"}, "/a.vlq", {"/a.vlq", "/b.vlq"}},
      {"the ninth drops the oldest", numbered(1, 8), "/p/0.vlq", numbered(0, 7)},
      {"a known one of eight drops none",
       numbered(1, 8),
       "/p/8.vlq",
       {"/p/8.vlq", "/p/1.vlq", "/p/2.vlq", "/p/3.vlq", "/p/4.vlq", "/p/5.vlq", "/p/6.vlq", "/p/7.vlq"}},
      {"no path, no entry", {"/a.vlq"}, "", {"/a.vlq"}},
  };
  // Each case compares the returned list: adding /p/0 to the list 1..8 yields 0..7, so /p/8, the
  // oldest, falls off the end.
  for (const auto& c : cases) EXPECT_EQ(withRecentFile(c.before, c.added), c.after) << c.what;
}

TEST(RecentFiles, RemoveTakesOnlyThatFile) {
  EXPECT_EQ(withoutRecentFile({"/a.vlq", "/b.vlq", "/c.vlq"}, "/b.vlq"), (List{"/a.vlq", "/c.vlq"}));
  EXPECT_EQ(withoutRecentFile({"/a.vlq"}, "/x.vlq"), (List{"/a.vlq"}));
}

// The folder is added only to names that occur more than once: car.vlq and plan2.vlq stand alone,
// both plan.vlq entries show their folder, and a file in the root shows "/".
TEST(RecentFiles, CaptionsShowTheFolderOnlyWhereNamesMeet) {
  EXPECT_EQ(recentFileCaptions({"/home/u/plan.vlq", "/home/u/old/plan.vlq", "/home/u/car.vlq", "/plan2.vlq"}),
            (List{"plan.vlq  (/home/u)", "plan.vlq  (/home/u/old)", "car.vlq", "plan2.vlq"}));
  EXPECT_EQ(recentFileCaptions({"/a.vlq", "/x/a.vlq"}), (List{"a.vlq  (/)", "a.vlq  (/x)"}));
}

TEST(RecentFiles, TheSettingsKeepEveryPathByteForByteAndClearWritesNone) {
  test::TempFolder folder;
  SettingsFile settings((folder.path / "config.ini").string());
  const List list = {
      "/home/u/plan.vlq",
      "/home/u/\xC6\xBD\xCC\xA8 latin1 \xE9.vlq",  // not UTF-8
      "/home/u/ lead and trail .vlq ",
      "/home/u/line\nbreak\r%41%.vlq",
      "/home/u/质量屋.vlq",
  };
  writeRecentFiles(settings, list);
  // Reading through a new SettingsFile on the same path checks the list as stored, not through the
  // object that wrote it.
  EXPECT_EQ(readRecentFiles(SettingsFile(settings.path())), list);
  // Writing an empty list must leave nothing that reads back as an entry.
  writeRecentFiles(settings, {});
  EXPECT_TRUE(readRecentFiles(settings).empty());
}

}  // namespace
}  // namespace vlq
