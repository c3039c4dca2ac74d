/*
 * Converts a null-terminated UTF-32 wide string to UTF-16: one code unit per code point up to
 * U+FFFF, and a surrogate pair above it.
 */
#include "hid/linux/WideText.h"

#include <cstdint>

namespace vantrel {

std::u16string Utf16FromWide(const wchar_t* text) {
  static_assert(sizeof(wchar_t) == 4, "the Linux backend expects UTF-32 wide strings");
  std::u16string result;
  for (const wchar_t* p = text; *p != L'\0'; ++p) {
    const auto code = static_cast<std::uint32_t>(*p);
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      result.push_back(u'\uFFFD');
    } else if (code > 0xFFFF) {
      // E.g. for U+1F600 the offset is 0xF600, giving 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 =
      // 0xDE00.
      const std::uint32_t offset = code - 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    } else {
      result.push_back(static_cast<char16_t>(code));
    }
  }
  return result;
}

}  // namespace vantrel
