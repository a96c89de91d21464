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

}  // namespace vlq
