#include "document/Encoding.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace vlq {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";         // U+FFFD
constexpr std::string_view kReplacementGb18030 = "\x84\x31\xA4\x37";  // U+FFFD

// Characters that glibc's converter does not map as GB18030-2022 does: it
// cannot encode the 24 private-use code points at all (they would be lost),
// rejects the four-byte codes that the standard gives 18 of them, and reads
// the two-byte codes of the other six as the ideographs that the standard
// keeps at four-byte codes of their own. These go by this table both ways.
struct Mapping {
  char32_t codePoint;
  std::uint32_t code;  // the GB18030 bytes, two or four
};
constexpr Mapping kMappings[] = {
    // Vertical forms: their old two-byte codes A6D9.. now carry U+FE10..U+FE19.
    {0xE78D, 0x84318236},
    {0xE78E, 0x84318238},
    {0xE78F, 0x84318237},
    {0xE790, 0x84318239},
    {0xE791, 0x84318330},
    {0xE792, 0x84318331},
    {0xE793, 0x84318332},
    {0xE794, 0x84318333},
    {0xE795, 0x84318334},
    {0xE796, 0x84318335},
    // Ideographs: their old two-byte codes FE59.. now carry U+9FB4..U+9FBB.
    {0xE81E, 0x82359037},
    {0xE826, 0x82359038},
    {0xE82B, 0x82359039},
    {0xE82C, 0x82359130},
    {0xE832, 0x82359131},
    {0xE843, 0x82359132},
    {0xE854, 0x82359133},
    {0xE864, 0x82359134},
    // Two-byte codes that stay private use, and the ideographs glibc would put there.
    {0xE816, 0xFE51},
    {0xE817, 0xFE52},
    {0xE818, 0xFE53},
    {0xE831, 0xFE6C},
    {0xE83B, 0xFE76},
    {0xE855, 0xFE91},
    {0x20087, 0x95329031},
    {0x20089, 0x95329033},
    {0x200CC, 0x95329730},
    {0x215D7, 0x9536B937},
    {0x2298F, 0x9630BA35},
    {0x241FE, 0x9635B630},
};
constexpr std::size_t kMappingCount = std::size(kMappings);

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The table's characters as bytes in both encodings.
struct Special {
  std::string utf8, gb18030;
};

const std::array<Special, kMappingCount>& specials() {
  static const std::array<Special, kMappingCount> table = [] {
    std::array<Special, kMappingCount> t;
    for (std::size_t i = 0; i < kMappingCount; ++i) {
      appendUtf8(t[i].utf8, kMappings[i].codePoint);
      const std::uint32_t code = kMappings[i].code;
      for (int shift = code > 0xFFFF ? 24 : 8; shift >= 0; shift -= 8)
        t[i].gb18030 += static_cast<char>((code >> shift) & 0xFF);
    }
    return t;
  }();
  return table;
}

// The table entry whose bytes (UTF-8 when `utf8`, else GB18030) start `text`.
const Special* findSpecial(std::string_view text, bool utf8) {
  for (const Special& s : specials())
    if (text.starts_with(utf8 ? s.utf8 : s.gb18030)) return &s;
  return nullptr;
}

// The length of the GB18030 character at bytes[i] by its form: 1 for ASCII
// and for a byte that starts no character, else 2 or 4.
std::size_t gb18030CharLength(const unsigned char* bytes, std::size_t i, std::size_t size) {
  const unsigned char lead = bytes[i];
  if (lead < 0x81 || lead == 0xFF || i + 1 == size) return 1;
  const unsigned char second = bytes[i + 1];
  if (second >= 0x30 && second <= 0x39)
    return i + 3 < size && bytes[i + 2] >= 0x81 && bytes[i + 2] <= 0xFE && bytes[i + 3] >= 0x30 && bytes[i + 3] <= 0x39
               ? 4
               : 1;
  return second >= 0x40 && second != 0x7F && second != 0xFF ? 2 : 1;
}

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

  // Appends the conversion of `in` to `out`.
  void append(std::string_view in, std::string& out) {
    // Both encodings leave ASCII as it is, and most cell texts are ASCII.
    if (isAscii(in) || !valid()) {
      out += in;
      return;
    }
    ::iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    std::size_t used = out.size();
    out.resize(used + in.size() * 2 + 8);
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
  }

 private:
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t cd_;
  std::string_view replacement_;
};

// UTF-16 code units to UTF-8; a lone half of a surrogate pair, or an odd byte
// at the end, becomes U+FFFD.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]), second = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  std::string out;
  out.reserve(bytes.size() * 3 / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unit(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    appendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp);
  }
  if (i < bytes.size()) out += kReplacementUtf8;
  return out;
}

}  // namespace

std::string utf8ToGb18030(std::string_view utf8) {
  thread_local Converter converter("GB18030", "UTF-8", kReplacementGb18030);
  std::string out;
  // The table's characters start with the byte EE or F0, which is never inside a character.
  if (utf8.find('\xEE') == std::string_view::npos && utf8.find('\xF0') == std::string_view::npos) {
    converter.append(utf8, out);
    return out;
  }
  std::size_t run = 0;  // start of the text that iconv converts
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] != '\xEE' && utf8[i] != '\xF0') continue;
    const Special* special = findSpecial(utf8.substr(i), true);
    if (!special) continue;
    converter.append(utf8.substr(run, i - run), out);
    out += special->gb18030;
    run = i + special->utf8.size();
    i = run - 1;
  }
  converter.append(utf8.substr(run), out);
  return out;
}

std::string gb18030ToUtf8(std::string_view gb18030) {
  thread_local Converter converter("UTF-8", "GB18030", kReplacementUtf8);
  std::string out;
  std::size_t run = 0;  // start of the bytes that iconv converts
  // Character by character: a trail byte can look like the start of a table entry.
  const auto* bytes = reinterpret_cast<const unsigned char*>(gb18030.data());
  const std::size_t size = gb18030.size();
  for (std::size_t i = 0; i < size;) {
    const std::size_t length = gb18030CharLength(bytes, i, size);
    // The table's codes are FExx, 82xxxxxx, 84xxxxxx, 95xxxxxx and 96xxxxxx.
    const unsigned char lead = bytes[i];
    if (length == 2 ? lead == 0xFE : length == 4 && (lead == 0x82 || lead == 0x84 || lead == 0x95 || lead == 0x96)) {
      if (const Special* special = findSpecial(gb18030.substr(i, length), false)) {
        converter.append(gb18030.substr(run, i - run), out);
        out += special->utf8;
        run = i + length;
      }
    }
    i += length;
  }
  converter.append(gb18030.substr(run), out);
  return out;
}

namespace {
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";
}  // namespace

std::string textFileToGb18030(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return utf8ToGb18030(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kUtf16LittleMark)) return utf8ToGb18030(utf16ToUtf8(bytes.substr(2), false));
  if (bytes.starts_with(kUtf16BigMark)) return utf8ToGb18030(utf16ToUtf8(bytes.substr(2), true));
  if (bytes.starts_with(kGb18030Mark)) return std::string(bytes.substr(kGb18030Mark.size()));
  return std::string(bytes);
}

bool startsWithByteOrderMark(std::string_view bytes) {
  return bytes.starts_with(kUtf8Mark) || bytes.starts_with(kUtf16LittleMark) || bytes.starts_with(kUtf16BigMark) ||
         bytes.starts_with(kGb18030Mark);
}

}  // namespace vlq
