// Any bytes as a project file: reading them must not fail, what is read must
// read back the same once written, and writing a written file again with what
// it holds must not change a byte.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/ProjectFile.h"

namespace {

// A written value cannot hold a line break: each one becomes a blank.
std::string withoutLineBreaks(std::string text) {
  for (char& ch : text)
    if (ch == '\r' || ch == '\n') ch = ' ';
  return text;
}

// libFuzzer keeps the input that makes the program abort.
void require(bool holds, const char* what, std::string_view key = {}) {
  if (holds) return;
  std::fprintf(stderr, "%s %.*s\n", what, static_cast<int>(key.size()), key.data());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const vlq::ProjectValues read = vlq::parseProject(bytes);
  const std::string written = vlq::serialiseProject(read, bytes);
  const vlq::ProjectValues reread = vlq::parseProject(written);
  for (std::size_t i = 0; i < read.size(); ++i)
    require(reread[i] == withoutLineBreaks(read[i]), "value changed by writing and reading:", vlq::projectKeys()[i]);
  require(vlq::serialiseProject(reread, written) == written, "a second write changed the file");
  require(vlq::parsePairwise(vlq::serialisePairwise(vlq::parsePairwise(bytes), bytes)) == vlq::parsePairwise(bytes),
          "judgements changed by writing and reading");
  return 0;
}
