#include "document/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace vlq {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";       // U+FFFD
constexpr std::string_view kReplacementGb18030 = "\x84\x31\xA4\x37";  // U+FFFD

bool isAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

// One iconv descriptor per direction and thread: opening one costs far more
// than converting a cell's text.
class Converter {
 public:
  Converter(const char* to, const char* from, std::string_view replacement)
      : cd_(::iconv_open(to, from)), replacement_(replacement) {}
  ~Converter() {
    if (valid()) ::iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  std::string convert(std::string_view in) {
    // Both encodings leave ASCII as it is, and most cell texts are ASCII.
    if (isAscii(in) || !valid()) return std::string(in);
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::string out(in.size() * 2 + 8, '\0');
    std::size_t used = 0;
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    const auto room = [&](std::size_t needed) {
      if (out.size() - used < needed) out.resize(std::max(out.size() * 2, used + needed));
    };
    while (srcLeft > 0) {
      char* dst = out.data() + used;
      std::size_t dstLeft = out.size() - used;
      const std::size_t result = ::iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
      used = static_cast<std::size_t>(dst - out.data());
      if (result != static_cast<std::size_t>(-1)) break;
      if (errno == E2BIG) {
        room(out.size());
        continue;
      }
      // EILSEQ (a bad sequence) or EINVAL (cut off at the end): drop one byte.
      room(replacement_.size());
      out.replace(used, replacement_.size(), replacement_);
      used += replacement_.size();
      ++src;
      --srcLeft;
      ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
  }

 private:
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
  std::string_view replacement_;
};

}  // namespace

std::string utf8ToGb18030(std::string_view utf8) {
  thread_local Converter converter("GB18030", "UTF-8", kReplacementGb18030);
  return converter.convert(utf8);
}

std::string gb18030ToUtf8(std::string_view gb18030) {
  thread_local Converter converter("UTF-8", "GB18030", kReplacementUtf8);
  return converter.convert(gb18030);
}

}  // namespace vlq
