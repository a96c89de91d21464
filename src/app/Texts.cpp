#include "app/Texts.h"

namespace vlq {

namespace {
struct Entry {
  std::string_view english;
  std::string_view chinese;
};
constexpr Entry kTable[] = {
#define VLQ_TEXT_ENTRY(key, en, cn) {en, cn},
    VLQ_TEXTS(VLQ_TEXT_ENTRY)
#undef VLQ_TEXT_ENTRY
};
static_assert(std::size(kTable) == static_cast<std::size_t>(TextId::Count));
}  // namespace

std::string_view translate(TextId id, Language language) {
  return language == Language::English ? trEnglish(id) : trChinese(id);
}
std::string_view trEnglish(TextId id) { return kTable[static_cast<int>(id)].english; }
std::string_view trChinese(TextId id) { return kTable[static_cast<int>(id)].chinese; }

}  // namespace vlq
