/*
 * Saves a picture of the window as a BMP file named from the local time. The picture is encoded
 * once, and the same bytes are tried folder by folder until one write succeeds. A message box
 * follows either way.
 */
#include "help/Snapshot.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Workbench.h"

namespace vlq {

namespace {

// Whether `bytes` now stand complete in `path`; a partial file is removed.
bool writeWhole(const std::filesystem::path& path, const std::string& bytes) {
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a write that fails only at the flush still leaves the stream bad and the
    // file is removed.
    out.close();
    if (out) return true;
  }
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  return false;
}

}  // namespace

std::string snapshotFileName(const std::tm& t) {
  char name[64];
  // tm_year counts from 1900 and tm_mon from 0, hence the offsets; the 64-byte buffer holds the 14
  // digits and ".bmp".
  std::snprintf(name, sizeof name, "%04d%02d%02d%02d%02d%02d.bmp", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return name;
}

std::vector<std::string> snapshotFolders(bool installed, const std::string& programFolder, const std::string& pictures,
                                         const std::string& home) {
  if (installed) return {pictures, home};
  return {programFolder, pictures, home};
}

void TakeSnapshot(Workbench& bench, const std::function<RgbPicture()>& capture,
                  const std::vector<std::string>& folders) {
  bench.startOperation();
  // The name is taken before the message and the capture, so it records when the command started.
  const std::string name = snapshotFileName(bench.clock().localTime());
  // Shown before the capture, so that the picture carries it.
  bench.ShowTimingMessage(Operation::Snapshot);
  const std::string bytes = encodeBmp(capture());
  const std::string title = bench.tr(TextId::TitleMessage);
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    std::error_code ignored;
    // A folder that cannot be made is not reported; the write then fails and the next folder is
    // tried.
    std::filesystem::create_directories(folder, ignored);
    if (!writeWhole(std::filesystem::path(folder) / name, bytes)) continue;
    const std::string text =
        bench.tr(TextId::SnapshotSucceeded) + "\n" + bench.tr(TextId::SnapshotSavePath) + folder + ")";
    bench.shell().showMessage(title, text, MessageIcon::Information, MessageButtons::Ok);
    return;
  }
  bench.shell().showMessage(title, bench.tr(TextId::SnapshotFailed), MessageIcon::Stop, MessageButtons::Ok);
}

}  // namespace vlq
