#pragma once
// Conversion between the program's UTF-8 text and the GB18030 bytes of
// project files. GB18030 is byte-identical to GBK for every GBK character and
// also covers the characters GBK lacks (rare ideographs, emoji), so nothing
// typed into the editor is lost on disk: every Unicode character is written
// as the bytes GB18030-2022 gives it and reads back as the same character.

#include <string>
#include <string_view>

namespace vlq {

// A byte sequence that the source encoding does not allow becomes U+FFFD and
// the conversion goes on with the next byte: a damaged file still loads.
std::string utf8ToGb18030(std::string_view utf8);
std::string gb18030ToUtf8(std::string_view gb18030);

// GB18030's byte-order mark (U+FEFF).
inline constexpr std::string_view kGb18030Mark = "\x84\x31\x95\x33";

// The content of a text file as GB18030 bytes. A file without a byte-order
// mark is GB18030 already and comes back unchanged; a leading mark names the
// encoding (UTF-8, UTF-16 little or big endian, or GB18030's own) and is
// dropped, the rest converted. Only the first mark counts.
std::string textFileToGb18030(std::string_view bytes);
// Whether the bytes begin like one of those marks.
bool startsWithByteOrderMark(std::string_view bytes);

}  // namespace vlq
